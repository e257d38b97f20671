#pragma once
// The game's own scene with the real screens: the shell's game fixture (ShellFixture.h: a
// scratch store, recording audio and analytics, a scripted wall clock) with the screens' adapters
// in place of its fakes. StartGame loads Scenes/Game and plays its first frame; the main screen,
// its tab bar and its pages are then the scene's.
//
//   StartGame();
//   Main().mGameTopMgr->GetTab(eGameTopTable::Map)->ClickEvent();
//   EXPECT_TRUE(Main().mGameMap->activeSelf());

#include <string>
#include <vector>

#include "game/screens/tabs/uiMainScreen.h"
#include "tests/game_shell/support/ShellFixture.h"

namespace screens_testing {

class ScreensFixture : public shell_testing::ShellFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // StartGame, then the first entry's frames: the game plays on the Fight tab, and the sounds
    // and the log so far are dropped.
    void StartPlaying();
    // The scene's main-screen record (the test fails without one).
    static uiMainScreen& Main();
    static uiGameTopTabMgr& TabBar() { return *Main().mGameTopMgr; }
    // The audio events started since the last call, by path.
    std::vector<std::string> TakeSounds();

private:
    std::size_t soundsRead_ = 0;
};

}  // namespace screens_testing
