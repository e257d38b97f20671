// The content pack's machine drawn offscreen while it charges: two weapon cells charging, a
// placed skill and the default skill in the empty cells, two lines filling along the charge
// paths and the others hidden. The picture is left in the build folder ("screenshot-<test>.png").

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_fight/support/FightRunnerFixture.h"

namespace {

class MachinePictureTest : public fight_testing::FightRunnerFixture {
protected:
    void SetUp() override {
        FightRunnerFixture::SetUp();
        picture_.Open();
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        camera_ = eye->AddComponent<engine::Camera>();
        camera_->SetOrthographic(true);
        camera_->SetOrthographicSize(2.8f);
        camera_->SetBackgroundColor({0.106f, 0.133f, 0.212f, 1.0f});
        eye->transform()->SetPosition({0, 0, -10});
    }

    // The colour drawn at a world point.
    engine::Color32 At(engine::Vector3 world) const {
        const engine::Vector3 screen = camera_->WorldToScreenPoint(world);
        return picture_.Pixel(static_cast<int>(screen.x), 959 - static_cast<int>(screen.y));
    }

    render_testing::OffscreenPicture picture_;
    engine::Camera* camera_ = nullptr;
};

// W0,1 takes the left branch (its line-toward affix) into the thump skill's pack of two cells,
// W1,1 the only one into the default skill's pack of one: after the cool phase (32 frames) and
// 24 of the 32 frames one energy cell takes, their lines show 3/8 and 3/4.
TEST_F(MachinePictureTest, CellsLinesAndTheirFillAreDrawn) {
    AffixSaveStruct leftFirst;
    leftFirst._resName = "affix_lefttoright";
    leftFirst._compressValue = 1.0f;
    AddWeapon("w1", "deploy_weapon_steelgrain", {leftFirst});
    AddWeapon("w2", "deploy_weapon_steelgrain");
    AddSkill("s1", "deploy_enchan_thump2hits");
    Place("BaseEnchantMachine", 1, {{0, 1, "w1"}, {1, 1, "w2"}, {0, 2, "s1"}});
    FightChargeModelRun& runner = MakeRunner();
    runner.Reset();
    runner.StartToRun();
    Step(56);
    picture_.Take();
    ASSERT_EQ(runner.linkUnits().size(), 6u);
    struct Line {
        const char* weapon;
        const char* skill;
        float shown;
    };
    for (const Line& expected :
         {Line{"Weapon_0_1", "Skill_0_2", 0.375f}, Line{"Weapon_1_1", "Skill_1_2", 0.75f}}) {
        const AssaultLinkUnit& link = *runner.GetLinkUnit(CellNamed<ChaWeaponGrid>(expected.weapon),
                                                          CellNamed<ChaSkillGrid>(expected.skill));
        EXPECT_EQ(link.cacheEnergy(), expected.shown) << expected.skill;
        // Teal fill up to the shown part of the line, the slate track beyond.
        const engine::Vector3 start = link.line()->transform()->position();
        const engine::Vector3 along = (link.to()->transform()->position() - start).normalized();
        const float length = link.line()->mLineObj->transform()->localScale().y;
        const engine::Color32 filled = At(start + along * (length * expected.shown * 0.5f));
        const engine::Color32 track = At(start + along * (length * (expected.shown + 1.0f) * 0.5f));
        EXPECT_GT(filled.g, 150) << expected.skill;
        EXPECT_GT(filled.b, 150) << expected.skill;
        EXPECT_LT(track.g, 120) << expected.skill;
    }
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

}  // namespace
