// The game's own scene takes clicks as a player gives them: the scene is loaded from a save that
// places the starting weapon and has filled the first level's experience, and the clicks go
// through the engine's input and the headless backend to whatever event system and raycasters
// the scene itself holds (the test adds none).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/ChaGridRunTime.h"
#include "game/fight/views/camera/GameFightCameraMgr.h"
#include "game/fight/views/hud/uiFightChargeModelRun.h"
#include "tests/game_shell/support/ShellFixture.h"

namespace shell_testing {
namespace {

// The fixture save with the first level's experience full (its map holds 300).
std::string SaveAtFullExperience() {
    std::ifstream in(std::filesystem::path(CF_SOURCE_DIR) / "tests" / "fixtures" / "game_shell" /
                         "PlacedWeaponSave.json",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string save = text.str();
    const std::string empty = "\"mExps\": 0,";
    save.replace(save.find(empty), empty.size(), "\"mExps\": 300,");
    return save;
}

class GameSceneClickTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::PlayerPrefs::SetString(GameSC_GameSave::kSaveName, SaveAtFullExperience());
        engine::PlayerPrefs::Save();
        Restart();  // the game on that save
        engine::ScriptedInput::Install(&script_);
        engine::PlayerLoop::SetHooks({[this] { backend_.PollEvents(); }, nullptr});
    }
    void TearDown() override {
        engine::ScriptedInput::Install(nullptr);
        ShellFixture::TearDown();
    }

    static hookFightSysProcess& Loop() { return *MHHookFightSystem::instance()->mProcessMgr; }
    static engine::Camera& FightCamera() { return *GameFightCameraMgr::Global()->mCamera; }
    static uiFightChargeModelRun& Hud() {
        return *MHGlobalData::instance()
                    ->mTopFightMode->transform()
                    ->Find("FightDownUICanvas")
                    ->gameObject()
                    ->GetComponent<uiFightChargeModelRun>();
    }

    bool StepUntilFighting(int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (Loop().fightSign() == ehookFightProcess::Fighting) return true;
            Step();
        }
        return false;
    }

    // Where the fight camera shows a world point, in screen pixels.
    static engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 at = FightCamera().WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    // The middle of a HUD object's rectangle on the screen.
    static engine::Vector2 MiddleOf(const engine::GameObject& ui) {
        std::array<engine::Vector3, 4> corners;
        static_cast<const engine::RectTransform*>(ui.transform())->GetWorldCorners(corners);
        return OnScreen((corners[0] + corners[2]) * 0.5f);
    }
    void Click(engine::Vector2 at) {
        script_.Click(at).Idle();
        while (!script_.finished()) Step();
    }

    engine::HeadlessBackend backend_;
    engine::ScriptedInput script_;
};

TEST_F(GameSceneClickTest, TheLitChallengeButtonStartsTheChallenge) {
    ASSERT_TRUE(StepUntilFighting(40));
    engine::GameObject* button = Hud().mBtnChallenge.get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy());
    ASSERT_FALSE(Loop().IsCDMode());

    Click(MiddleOf(*button));

    EXPECT_TRUE(Loop().IsCDMode());
    ASSERT_TRUE(StepUntilFighting(40));
    EXPECT_TRUE(Hud().mCoolDownRoot->activeInHierarchy());
    EXPECT_FALSE(button->activeInHierarchy());
}

TEST_F(GameSceneClickTest, TheResetButtonBreaksTheBoardOff) {
    ASSERT_TRUE(StepUntilFighting(40));
    const engine::Transform* reset = Hud().transform()->Find("Panel/Reset");
    ASSERT_NE(reset, nullptr);
    script_.Click(MiddleOf(*reset->gameObject()));
    Step(2);  // the press, the release
    EXPECT_EQ(Loop().fightSign(), ehookFightProcess::Over);
    EXPECT_TRUE(StepUntilFighting(40));  // on a new board
}

TEST_F(GameSceneClickTest, AClickOnThePlacedWeaponsCellAsksTheScreensForItsPopupOnce) {
    ASSERT_TRUE(StepUntilFighting(40));
    const ChaGridRunTime* weaponCell = nullptr;
    for (const ChaGridRunTime* cell :
         MHGlobalData::instance()->mTopFightMode->GetComponentsInChildren<ChaGridRunTime>()) {
        if (cell->runData() && cell->runData()->mLRWeaponCell) weaponCell = cell;
    }
    ASSERT_NE(weaponCell, nullptr);

    const std::string asked = "weapon " + weaponCell->runData()->mLRWeaponCell->_name + " " +
                              weaponCell->runData()->weapionSave()->_Guid;
    screens_.Take();

    Click(OnScreen(weaponCell->transform()->position()));
    const std::vector<std::string> lines = screens_.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), asked), 1) << asked;
}

}  // namespace
}  // namespace shell_testing
