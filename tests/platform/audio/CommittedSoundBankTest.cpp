// The committed sound bank: every event it names plays a committed clip of some length, and the
// music loops.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "platform/audio/SoundBank.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

class CommittedSoundBank : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Points the engine at the repository's own assets, after the base set-up has reset the
        // engine. TearDown clears the paths again so that they do not carry over into other tests.
        engine::Application::SetPaths(std::filesystem::path(CF_SOURCE_DIR) / "assets", {});
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::SetPaths({}, {});
    }
    testing_support::LogCapture log_;
};

TEST_F(CommittedSoundBank, EveryEventPlaysAClipAndTheMusicLoops) {
    const platform::SoundBank bank = platform::SoundBank::Load(platform::SoundBank::kDefaultPath);
    // An empty bank would let the loop below pass without checking anything.
    ASSERT_FALSE(bank.Paths().empty());
    for (const std::string& path : bank.Paths()) {
        EXPECT_EQ(path.rfind("event:/", 0), 0u) << path;
        // The path comes from the bank's own list, so Find's result is used here without a null
        // check.
        const auto* clip = engine::Resources::Load<engine::AudioClip>(bank.Find(path)->clip);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_GT(clip->length(), 0.0f) << path;
        // The background music may last up to 30 seconds, every other event at most one.
        EXPECT_LE(clip->length(), path == "event:/Music/Music_Background" ? 30.0f : 1.0f) << path;
        EXPECT_EQ(clip->channels(), 1) << path;
        EXPECT_EQ(clip->frequency(), 22050) << path;
    }
    const auto* music = bank.Find("event:/Music/Music_Background");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop);
    // Also covers the loading above: an entry the bank rejects is logged as an error rather than
    // listed in Paths().
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
