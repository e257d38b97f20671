// The settings page: the music switch stopping and restarting the music at once, the effects
// switch letting running effects play on, both stored and shown again after a restart, the play
// time every frame, and the two links reaching the platform's pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "game/data/global/MHGlobalData.h"
#include "game/screens/setting/uiPageSetting.h"
#include "platform/web/WebPages.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

constexpr const char* kClick = "event:/UI/UI_Click_Normal";

class SettingsPageTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        StartPlaying();
        // StartPlaying merely moves TakeSounds' read position past the startup sounds; the journal
        // itself has to be emptied so that a test can compare it whole.
        audio_->ClearJournal();
    }
    void TearDown() override {
        // Runs after each test here, though just the links test installs pages, so that its
        // recording isn't carried into the next test.
        platform::WebPages::Install(nullptr);
        ScreensFixture::TearDown();
    }

    // Page and Sound fetch the current instance at each call, so a test that restarts the game
    // doesn't keep using objects from before. Both need the game to be started, as neither checks
    // for null.
    static uiPageSetting& Page() { return *uiPageSetting::Current(); }
    static SoundManager_FMod& Sound() { return *MHGlobalData::instance()->mSoundMgr; }
    // "on" or "off" by the switch's two looks; "?" when they disagree.
    static std::string Look(const engine::Ref<engine::GameObject>& toggle) {
        const bool on = toggle->transform()->Find("ActiveState")->gameObject()->activeSelf();
        const bool off = toggle->transform()->Find("UnAciveState")->gameObject()->activeSelf();
        // Equal flags mean that both looks show or neither does. "?" matches no expected word, so
        // the comparison fails instead of passing on one child alone.
        return on == off ? "?" : on ? "on" : "off";
    }
    std::vector<std::string> Audio() const { return audio_->journal(); }
    // Matches a whole line and ignores its place and count, so a test that waits for a later event
    // has to clear the journal first.
    bool Journalled(const std::string& line) const {
        const std::vector<std::string> lines = Audio();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(SettingsPageTest, TheMusicSwitchStopsAndStartsTheMusicAtOnceAndStoresIt) {
    const std::string music = SoundConst::BG_Music_1;
    EXPECT_EQ(Look(Page().MusicObj), "on");
    Page().MuiscButton();
    EXPECT_FALSE(Sound().bgmSwitch());
    // No Step follows the press: the stop has to be in the journal before another frame runs.
    EXPECT_TRUE(Journalled("stop now " + music));
    EXPECT_EQ(Look(Page().MusicObj), "off");
    // The default -1 can't be mistaken for a stored 0 or 1, so a key that was never written fails
    // the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableMusic", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableSound", -1), 1);

    audio_->ClearJournal();
    Page().MuiscButton();
    EXPECT_TRUE(Journalled("start " + music));
    EXPECT_EQ(Look(Page().MusicObj), "on");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableMusic", -1), 1);
}

TEST_F(SettingsPageTest, EffectsOffLetsARunningEffectPlayOnAndSkipsNewOnes) {
    GameTool_Sound::PlaySound(kClick);
    Page().EftSoundButton();
    EXPECT_EQ(Look(Page().SoundObj), "off");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableSound", -1), 0);
    Step(2);
    GameTool_Sound::PlaySound(kClick);
    // These are the three lines of the first PlaySound. A stop from the switch, or another create
    // or start from the second call, would make the lists differ.
    EXPECT_EQ(Audio(), (std::vector<std::string>{"create " + std::string(kClick),
                                                 "volume " + std::string(kClick) + " 1",
                                                 "start " + std::string(kClick)}))
        << "neither stopped nor started again";
    Page().EftSoundButton();
    EXPECT_EQ(Look(Page().SoundObj), "on");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EnableSound", -1), 1);
}

TEST_F(SettingsPageTest, BothSwitchesStayOffAcrossARestart) {
    Page().MuiscButton();
    Page().EftSoundButton();
    Restart();
    Step(2);
    // The sound manager's switches and the page's looks are checked apart, since either could come
    // back without the other.
    EXPECT_FALSE(Sound().bgmSwitch());
    EXPECT_FALSE(Sound().eftSwitch());
    EXPECT_EQ(Look(Page().MusicObj), "off");
    EXPECT_EQ(Look(Page().SoundObj), "off");
    for (const std::string& sound : TakeSounds()) ADD_FAILURE() << "played " << sound;
}

TEST_F(SettingsPageTest, TheSettingTabShowsThePlayTimeEveryFrame) {
    // 3725 s is 1 × 3600 + 2 × 60 + 5, shown as 01:02:05.
    Common().mPlayerSave.mPlayTime = 3725.0f;
    TabBar().GetTab(eGameTopTable::Setting)->ClickEvent();
    Step();
    EXPECT_TRUE(Main().mGameSetting->activeSelf());
    EXPECT_EQ(Page().mPlayTime->text(), "游玩时间:01:02:05");
    // Part seconds are cut, not rounded: 7199.9 counts as 7199 and gives 01:59:59, where rounding
    // would give 02:00:00. The page is already open, so one frame has to refresh the text without
    // another tap.
    Common().mPlayerSave.mPlayTime = 7199.9f;
    Step();
    EXPECT_EQ(Page().mPlayTime->text(), "游玩时间:01:59:59");
}

TEST_F(SettingsPageTest, TheLinksAskThePlatformForTheMakersPages) {
    auto recording = std::make_unique<platform::RecordingWebPages>();
    // Install takes over ownership, so a plain pointer is kept to read the journal; it holds until
    // TearDown installs something else.
    platform::RecordingWebPages* pages = recording.get();
    platform::WebPages::Install(std::move(recording));
    Page().Link_Protocol();
    Page().Link_Privacy();
    EXPECT_EQ(pages->journal(), (std::vector<std::string>{"terms", "privacy"}));
}

}  // namespace
}  // namespace screens_testing
