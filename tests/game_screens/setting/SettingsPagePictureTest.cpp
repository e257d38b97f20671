// A picture of the settings page with the music off, drawn offscreen through the game's scene
// (left in the build folder as screenshot-SettingsPagePictureTest.*.png, to be looked at).

#include <gtest/gtest.h>

#include "game/screens/setting/uiPageSetting.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

class SettingsPagePictureTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        picture_.Open();
        StartPlaying();
    }

    render_testing::OffscreenPicture picture_;
};

TEST_F(SettingsPagePictureTest, MusicOffEffectsOn) {
    Common().mPlayerSave.mPlayTime = 45296.0f;
    TabBar().GetTab(eGameTopTable::Setting)->ClickEvent();
    uiPageSetting::Current()->MuiscButton();
    Step(10);
    picture_.Take();
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace screens_testing
