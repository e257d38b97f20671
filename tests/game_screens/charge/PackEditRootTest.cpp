// The edit root of the content pack's machines, as the skill page shows it: one cell view per
// cell of the run root (same position and kind), each with its own raycast-target graphic, and
// committed lines that are exactly what the edit root's authoring tool lays out again
// (tools/content/make-machines writes them).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/fight/machine/ChargeMachineRes.h"
#include "game/screens/charge/ChargeMachineResEditor.h"
#include "tests/game_screens/charge/ChargePageFixture.h"

namespace screens_testing {
namespace {

// One line of the edit root, copied by value so that it outlives a new layout of the machine. The
// length is the y scale of the line object, and the band is the height of the arrow's rectangle.
struct LineShape {
    std::string from;
    std::string to;
    engine::Vector3 position;
    engine::Quaternion rotation;
    float length = 0.0f;
    float band = 0.0f;
};

std::vector<LineShape> Shapes(const ChargeMachineResEditor& machine) {
    std::vector<LineShape> shapes;
    for (const engine::Ref<ChaLinkLineEditor>& line : machine.mAllLines) {
        shapes.push_back({line->mFromGrid->gameObject()->name(),
                          line->mToGrid->gameObject()->name(), line->transform()->localPosition(),
                          line->mLineObj->localRotation(), line->mLineObj->localScale().y,
                          line->_Arrow->rectTransform()->sizeDelta().y});
    }
    return shapes;
}

// Describes each cell as name, grid position and kind number, for example "Weapon_0_1 0,1 " and
// then the number of its type. It is a template because it is called with the cell lists of both
// the edit and the run root. The strings keep the list order, so two roots compare equal only when
// their cells also come in the same order.
template <typename Cells>
std::vector<std::string> Places(const Cells& cells) {
    std::vector<std::string> places;
    for (const auto& cell : cells) {
        places.push_back(cell->gameObject()->name() + " " + std::to_string(cell->mUniquePos.x) +
                         "," + std::to_string(cell->mUniquePos.y) + " " +
                         std::to_string(static_cast<int>(cell->type())));
    }
    return places;
}

class PackEditRootTest : public ChargePageFixture {};

TEST_F(PackEditRootTest, TheBaseMachinesEditRootIsWhatItsToolLaysOut) {
    ChargeMachineTopStamp* stamp =
        GameTool_Resource::GetLocalRes_ChargeMachine("BaseEnchantMachine", 1);
    ASSERT_NE(stamp, nullptr);
    // AutoReset below changes the machine it is called on, so the test works on a copy and leaves
    // the shared resource as it is. Both roots are taken from this same copy.
    auto* copy = engine::Object::Instantiate(stamp->gameObject());
    const auto& copied = *copy->GetComponent<ChargeMachineTopStamp>();
    ChargeMachineResEditor* edit = ChargeMachineResEditor::EditRootOf(copied);
    ChargeMachineRes* run = ChargeMachineRes::RunRootOf(copied);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(run, nullptr);
    EXPECT_FALSE(edit->gameObject()->activeSelf()) << "the fight never shows it";
    EXPECT_EQ(Places(edit->mAllWeapons), Places(run->mAllWeapons));
    EXPECT_EQ(Places(edit->mAllSkill), Places(run->mAllSkill));
    for (const auto& weapon : edit->mAllWeapons) {
        const auto* graphic = weapon->GetComponent<engine::Graphic>();
        ASSERT_NE(graphic, nullptr) << weapon->gameObject()->name();
        EXPECT_TRUE(graphic->raycastTarget());
    }
    for (const auto& skill : edit->mAllSkill) {
        const auto* graphic = skill->GetComponent<engine::Graphic>();
        ASSERT_NE(graphic, nullptr) << skill->gameObject()->name();
        EXPECT_TRUE(graphic->raycastTarget());
    }

    // Must be read before AutoReset, which lays the lines out anew on the same machine; afterwards
    // the committed values could no longer be told from the new ones.
    const std::vector<LineShape> committed = Shapes(*edit);
    edit->AutoReset();
    const std::vector<LineShape> laid = Shapes(*edit);
    // Fatal on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(laid.size(), committed.size());
    ASSERT_EQ(laid.size(), run->mAllLines.size()) << "one edit line per fight line";
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const std::string what = committed[i].from + ">" + committed[i].to;
        EXPECT_EQ(laid[i].from, committed[i].from) << i;
        EXPECT_EQ(laid[i].to, committed[i].to) << i;
        EXPECT_LT((laid[i].position - committed[i].position).magnitude(), 1e-3f) << what;
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped. The bound of 1e-6 lets two rotations differ by about 0.16 degrees.
        EXPECT_GT(std::fabs(engine::Quaternion::Dot(laid[i].rotation, committed[i].rotation)),
                  1.0f - 1e-6f)
            << what;
        EXPECT_NEAR(laid[i].length, committed[i].length, 1e-3f) << what;
        EXPECT_NEAR(laid[i].band, committed[i].length, 1e-3f) << what;
    }
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
}  // namespace screens_testing
