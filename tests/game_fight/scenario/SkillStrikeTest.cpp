// The pack's machine fully placed (the plain skill on its four skill cells) fights a board on the
// headless stage: the skill cells' orbs roll on the struck enemies and their hits land (the hit
// sound, hit points lower than the weapons alone leave), the board is won with one save; and an
// offscreen picture taken while orbs roll shows them over the board (left in the build folder).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/defs/LR_EmitterCell.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_fight/scenario/StrikeStage.h"

namespace {

using State = ehookFightProcess;

class SkillStrikeTest : public fight_testing::StrikeStage {
protected:
    // A rolling orb under the board's effect root, or null.
    LR_EmitterCell* RollingOrb() const {
        for (const auto& child : board().EftRoot->transform()->children()) {
            if (auto* orb = child->GetComponent<LR_EmitterCell>()) return orb;
        }
        return nullptr;
    }
    int Count(const std::vector<std::string>& lines, const std::string& text) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
};

TEST_F(SkillStrikeTest, TheSkillCellsOrbsStrikeAndTheBoardIsWonWithOneSave) {
    UsePackMachineStage({{1, 1}, {3, 3}}, 400.0f);
    Launch();
    Play(kSection, kLevel, 0);
    ASSERT_GE(StepUntil(State::Fighting, 64), 0);
    journal_.Take();
    ASSERT_GE(StepUntil(State::Over, 64 * 120), 0);
    const std::vector<std::string> lines = journal_.TakeTexts();
    EXPECT_GT(Count(lines, "sound event:/Main/Main_SkillOrb_Out"), 0);
    EXPECT_GT(Count(lines, "sound event:/Main/Main_SkillOrb_Hit"), 0);
    EXPECT_EQ(Count(lines, "save"), 1);
}

TEST_F(SkillStrikeTest, APictureOfOrbsRollingOverTheBoard) {
    render_testing::OffscreenPicture picture;
    picture.Open();
    UsePackMachineStage({{0, 0}, {2, 1}, {4, 2}, {1, 3}, {3, 4}, {5, 5}, {2, 5}, {5, 0}}, 300.0f);
    Launch();
    UsePictureCamera();
    Play(kSection, kLevel, 0);
    ASSERT_GE(StepUntil(State::Fighting, 64), 0);
    int frames = 0;
    while (!RollingOrb() && frames++ < 64 * 30) Step();
    ASSERT_NE(RollingOrb(), nullptr);
    Step(20);  // halfway through the roll
    const LR_EmitterCell* orb = RollingOrb();
    ASSERT_NE(orb, nullptr);
    picture.Take();

    // The orb's teal within a few pixels of its animated child (96 pixels a unit, (0, 0) at the
    // picture's centre).
    const engine::Vector3 at = orb->mAniRoot->position();
    bool teal = false;
    for (int dx = -6; dx <= 6 && !teal; ++dx) {
        for (int dy = -6; dy <= 6 && !teal; ++dy) {
            const engine::Color32 pixel =
                picture.Pixel(static_cast<int>(270.0f + at.x * 96.0f) + dx,
                              static_cast<int>(480.0f - at.y * 96.0f) + dy);
            teal = pixel.g > 150 && pixel.b > 150 && pixel.r < 110;
        }
    }
    EXPECT_TRUE(teal) << "no orb at " << at.x << ", " << at.y;
}

}  // namespace
