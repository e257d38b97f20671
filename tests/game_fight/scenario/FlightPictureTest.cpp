// A picture of the fight over the content pack, drawn offscreen: the pack's machine fully placed
// fights a board of slimes, and the frame taken while a weapon flies shows the weapon on its way
// and the enemies standing on the board (the picture is left in the build folder).

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/machine/ChargeMachineRes.h"
#include "game/fight/machine/FightChargeModelRun.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_fight/scenario/StrikeStage.h"

namespace {

using State = ehookFightProcess;

class FlightPictureTest : public fight_testing::StrikeStage {
protected:
    // The model of a weapon cell that has let go of it: one flying.
    LR_WeaponModel* FlyingModel() const {
        for (const engine::Ref<ChaWeaponGrid>& cell :
             fight().mFightRun->chargeMachineRes()->mAllWeapons) {
            if (!cell || cell->weaponObj()) continue;
            if (auto* model = cell->mWeaponRoot->GetComponentInChildren<LR_WeaponModel>())
                return model;
        }
        return nullptr;
    }
    // The pixel under a world position, for the test's camera (96 pixels a unit, (0, 0) at
    // the picture's centre, 540 x 960).
    static engine::Color32 PixelAt(const render_testing::OffscreenPicture& picture,
                                   engine::Vector3 at) {
        return picture.Pixel(static_cast<int>(270.0f + at.x * 96.0f),
                             static_cast<int>(480.0f - at.y * 96.0f));
    }
};

TEST_F(FlightPictureTest, AWeaponFliesAtTheEnemiesOnTheBoard) {
    render_testing::OffscreenPicture picture;
    picture.Open();
    UsePackMachineStage({{0, 0}, {2, 1}, {4, 2}, {1, 3}, {3, 4}, {5, 5}, {2, 5}, {5, 0}}, 100.0f);
    Launch();
    UsePictureCamera();
    Play(kSection, kLevel, 0);
    ASSERT_EQ(StepUntil(State::Fighting, 64), 32);
    int frames = 0;
    while (!FlyingModel() && frames++ < 600) Step();
    ASSERT_NE(FlyingModel(), nullptr);
    Step(6);  // well on its way
    const LR_WeaponModel* model = FlyingModel();
    ASSERT_NE(model, nullptr);
    picture.Take();

    // The blade's steel where the weapon flies (the brightest pixel within 4 of its centre: the
    // blade is narrow and outlined); each enemy's green where it stands.
    const engine::Vector3 at = model->transform()->position();
    int steel = 0;
    for (int dx = -4; dx <= 4; ++dx) {
        for (int dy = -4; dy <= 4; ++dy) {
            const engine::Color32 pixel =
                PixelAt(picture, at + engine::Vector3{dx / 96.0f, dy / 96.0f, 0.0f});
            steel = std::max(steel, std::min({int(pixel.r), int(pixel.g), int(pixel.b)}));
        }
    }
    EXPECT_GT(steel, 150) << "no steel at " << at.x << ", " << at.y;
    ASSERT_GE(board().aliveList().size(), 7u);
    for (const std::shared_ptr<EnemyUnit>& enemy : board().aliveList()) {
        const engine::Color32 pixel = PixelAt(picture, enemy->mResRoot->GetStandPos());
        EXPECT_GT(pixel.g, pixel.r + 40) << enemy->mPos.ToString();
    }
}

}  // namespace
