/*
 * Puts the real screens on the shell's test game and hands tests the sounds started since they
 * last asked. The shell is set up before the screens' ports are switched in, and sounds are read
 * from the audio journal through a position kept between calls.
 */
#include "tests/game_screens/support/ScreensFixture.h"

#include <cstdlib>

#include "game/screens/popups/GuideHooks.h"
#include "game/shell/ports/ScreenPorts.h"

namespace screens_testing {

void ScreensFixture::SetUp() {
    ShellFixture::SetUp();
    ScreenPorts::UseScreens();
}

void ScreensFixture::TearDown() {
    ShellFixture::TearDown();
    // After the shell's teardown, which puts the guide's own port back in use and so fills them.
    GuideHooks::Clear();
}

void ScreensFixture::StartPlaying() {
    StartGame();
    Step(2);
    TakeSounds();
    log_.clear();
}

uiMainScreen& ScreensFixture::Main() {
    uiMainScreen* main = uiMainScreen::Current();
    // ADD_FAILURE doesn't leave the function, and a reference can't stand for a missing screen,
    // hence the abort.
    if (!main) {
        ADD_FAILURE() << "the scene has no main screen";
        std::abort();
    }
    return *main;
}

std::vector<std::string> ScreensFixture::TakeSounds() {
    const std::string start = "start ";
    std::vector<std::string> sounds;
    const std::vector<std::string>& journal = audio_->journal();
    for (; soundsRead_ < journal.size(); ++soundsRead_) {
        const std::string& line = journal[soundsRead_];
        // rfind from position 0 is a prefix test: "start event:/a" yields "event:/a", and other
        // lines are passed over for good.
        if (line.rfind(start, 0) == 0) sounds.push_back(line.substr(start.size()));
    }
    return sounds;
}

}  // namespace screens_testing
