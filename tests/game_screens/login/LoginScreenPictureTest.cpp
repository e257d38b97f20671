// A picture of the login screen after the local account stand-in refused play (its settings: a
// play-time check answering 1095), over the game's scene, drawn offscreen (left in the build
// folder as screenshot-LoginScreenPictureTest.*.png, to be looked at).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/data/tuning/Vals_Config.h"
#include "game/screens/login/FCanvas_LoginShow.h"
#include "platform/account/AccountSettings.h"
#include "tests/engine/render/OffscreenPicture.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

class LoginScreenPictureTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        picture_.Open();
        Vals_Config::Inst()->mPurePlay = false;
        std::filesystem::create_directories(dataFolder());
        std::ofstream(dataFolder() / platform::AccountSettings::kFileName)
            << R"({"ClientId": "id", "ClientToken": "token", "ServerURL": "url",
                  "PlayCheck": 1095})";
        StartGame();
    }

    render_testing::OffscreenPicture picture_;
};

TEST_F(LoginScreenPictureTest, RefusedToPlay) {
    Step(12);
    ASSERT_TRUE(FCanvas_LoginShow::InstanceIsActive());
    EXPECT_EQ(FCanvas_LoginShow::Instance()->mContext->text(), FCanvas_LoginShow::kRefused);
    picture_.Take();
    for (const auto& line : log_.errors()) ADD_FAILURE() << line;
}

}  // namespace
}  // namespace screens_testing
