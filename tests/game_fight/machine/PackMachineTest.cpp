// The content pack's machines as the fight reads them: every cell stands in the array of its
// row's kind, the stamp's counts are the arrays' sizes, and the committed lines are exactly what
// the machine's editor tool lays out again (tools/content/make-machines writes them).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/fight/machine/ChargeMachineRes.h"
#include "tests/game_data/support/PackFixture.h"

namespace {

// Plain values instead of references to the line, so that a reading taken before AutoReset still
// holds the old layout afterwards.
struct LineShape {
    std::string from;
    std::string to;
    engine::Vector3 position;
    engine::Quaternion rotation;
    float length = 0.0f;
    std::vector<float> breaks;
};

// Reads the lines in the machine's own order, with positions local to their parents, so the place
// of the copy in the scene has no influence. Every line must have both end cells and its parts
// set, as they are followed unchecked. The charge image is checked on each call, hence before and
// after the new layout.
std::vector<LineShape> Shapes(const ChargeMachineRes& machine) {
    std::vector<LineShape> shapes;
    for (const engine::Ref<ChaLinkLine>& line : machine.mAllLines) {
        LineShape shape{line->mFromGrid->gameObject()->name(),
                        line->mToGrid->gameObject()->name(),
                        line->transform()->localPosition(),
                        line->mRotateObj->transform()->localRotation(),
                        line->mLineObj->transform()->localScale().y,
                        {}};
        engine::Transform* breaks = line->mBreakEftRoot->transform();
        for (int i = 0; i < breaks->childCount(); ++i) {
            shape.breaks.push_back(breaks->GetChild(i)->localPosition().y);
        }
        EXPECT_FALSE(line->mChargeImg->activeSelf()) << shape.from << ">" << shape.to;
        shapes.push_back(shape);
    }
    return shapes;
}

class PackMachineTest : public game_data_testing::PackFixture {};

TEST_F(PackMachineTest, TheBaseMachineIsWhatItsEditorToolLaysOut) {
    ChargeMachineTopStamp* stamp =
        GameTool_Resource::GetLocalRes_ChargeMachine("BaseEnchantMachine", 1);
    ASSERT_NE(stamp, nullptr);
    // AutoReset lays the lines out anew, so it works on a copy and leaves the loaded resource
    // alone. The machine is therefore looked up from the copy's stamp, not from `stamp`.
    auto* copy = engine::Object::Instantiate(stamp->gameObject());
    ChargeMachineRes* machine =
        ChargeMachineRes::RunRootOf(*copy->GetComponent<ChargeMachineTopStamp>());
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(stamp->mWeaponCount, static_cast<int>(machine->mAllWeapons.size()));
    EXPECT_EQ(stamp->mSkillCount, static_cast<int>(machine->mAllSkill.size()));
    for (const auto& weapon : machine->mAllWeapons) {
        EXPECT_EQ(GameTool_Vals::GetGridTypeFromPos(weapon->mUniquePos), eChargyGridType::Weapon);
        EXPECT_EQ(weapon->mGridType, eChargyGridType::Weapon);
    }
    for (const auto& skill : machine->mAllSkill) {
        EXPECT_EQ(GameTool_Vals::GetGridTypeFromPos(skill->mUniquePos), eChargyGridType::Skill);
        EXPECT_EQ(skill->mGridType, eChargyGridType::Skill);
    }

    // Has to be read before AutoReset, which replaces what was committed.
    const std::vector<LineShape> committed = Shapes(*machine);
    machine->AutoReset();
    const std::vector<LineShape> laid = Shapes(*machine);
    ASSERT_EQ(laid.size(), committed.size());
    // Two empty lists would agree, and the loop below would then check nothing.
    ASSERT_FALSE(laid.empty());
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const std::string what = committed[i].from + ">" + committed[i].to;
        EXPECT_EQ(laid[i].from, committed[i].from) << i;
        EXPECT_EQ(laid[i].to, committed[i].to) << i;
        EXPECT_LT((laid[i].position - committed[i].position).magnitude(), 1e-5f) << what;
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped. The dot is the cosine of half the angle between them: the limit of 1 - 1e-6
        // allows about 0.16 degrees.
        EXPECT_GT(std::fabs(engine::Quaternion::Dot(laid[i].rotation, committed[i].rotation)),
                  1.0f - 1e-6f)
            << what;
        EXPECT_NEAR(laid[i].length, committed[i].length, 1e-5f) << what;
        // Compared exactly, unlike the values above: the effects lie at multiples of 0.5, which a
        // float holds without rounding.
        EXPECT_EQ(laid[i].breaks, committed[i].breaks) << what;
    }
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
