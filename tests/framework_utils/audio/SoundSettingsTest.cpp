// The four sound settings as the store holds them and as both managers read and write them.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/utils/audio/SoundManager.h"
#include "framework/utils/audio/SoundSettings.h"
#include "tests/framework_utils/audio/SoundFixture.h"

namespace {

using engine::PlayerPrefs;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The four optionals are what goes into the store, and an empty one leaves its key unset. The last
// four fields are what the manager must report after Init().
struct StoreCase {
    std::string name;
    std::optional<float> soundValue;
    std::optional<int> enableSound;
    std::optional<float> musicValue;
    std::optional<int> enableMusic;
    float eftVolume;
    bool eftSwitch;
    float bgmVolume;
    bool bgmSwitch;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of StoreCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const StoreCase& c, std::ostream* out) {
    *out << c.name;
}

class SoundSettingsRead : public sound_testing::SoundFixture,
                          public ::testing::WithParamInterface<StoreCase> {};

// The keys are written before Init(), which reads them. The fixture gives each case a fresh store,
// so an unset key is really absent and shows the default.
TEST_P(SoundSettingsRead, InitReadsTheStoreByTheRules) {
    const StoreCase& c = GetParam();
    if (c.soundValue) PlayerPrefs::SetFloat("SoundValue", *c.soundValue);
    if (c.enableSound) PlayerPrefs::SetInt("EnableSound", *c.enableSound);
    if (c.musicValue) PlayerPrefs::SetFloat("MusicValue", *c.musicValue);
    if (c.enableMusic) PlayerPrefs::SetInt("EnableMusic", *c.enableMusic);
    SoundManager sounds(engine::GameObject::Create("Root"));
    sounds.Init();
    EXPECT_EQ(sounds.eftVolume(), c.eftVolume);
    EXPECT_EQ(sounds.eftSwitch(), c.eftSwitch);
    EXPECT_EQ(sounds.bgmVolume(), c.bgmVolume);
    EXPECT_EQ(sounds.bgmSwitch(), c.bgmSwitch);
}

// Volumes are clamped to 0..1, so -0.5 reads as 0 and 1.5 as 1, while NaN gives the default 1. A
// switch is on for a stored 1 only: 2 and -1 both read as off. The case names become test names,
// so they must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Audio, SoundSettingsRead,
    ::testing::Values(
        StoreCase{"empty_store", {}, {}, {}, {}, 1.0f, true, 1.0f, true},
        StoreCase{"stored_values", 0.25f, 0, 0.75f, 1, 0.25f, false, 0.75f, true},
        StoreCase{"below_zero", -0.5f, 1, -3.0f, 1, 0.0f, true, 0.0f, true},
        StoreCase{"above_one", 1.5f, 1, 7.0f, 1, 1.0f, true, 1.0f, true},
        StoreCase{"nan_reads_as_the_default", kNaN, 1, kNaN, 1, 1.0f, true, 1.0f, true},
        StoreCase{"switch_other_than_one_is_off", 1.0f, 2, 1.0f, -1, 1.0f, false, 1.0f, false}),
    [](const auto& info) { return info.param.name; });

class SoundSettingsWrite : public sound_testing::SoundFixture {};

// Init() reads the stored 2 as off, so SaveValue() writes 0. EnableMusic was never stored, reads
// as on and is written as 1. The fallback -9 tells a key that was not written from any expected
// value.
TEST_F(SoundSettingsWrite, SaveValueWritesEveryKeyAndASwitchOfTwoBecomesZero) {
    PlayerPrefs::SetInt("EnableSound", 2);
    PlayerPrefs::SetFloat("MusicValue", 0.5f);
    SoundManager sounds(engine::GameObject::Create("Root"));
    sounds.Init();
    sounds.eftVolume(0.3f);
    sounds.SaveValue();
    EXPECT_EQ(PlayerPrefs::GetInt("EnableSound", -9), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("EnableMusic", -9), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicValue", -9.0f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundValue", -9.0f), 0.3f);
}

// NaN fails every ordered comparison, so a plain pair of bounds checks could let it through; the
// expected result is 1. Since -0.0f equals 0.0f, the second check does not tell the sign of the
// zero.
TEST(SoundSettingsClamp, VolumesClampAndNaNIsOne) {
    EXPECT_EQ(SoundSettings::ClampVolume(0.0f), 0.0f);
    EXPECT_EQ(SoundSettings::ClampVolume(-0.0f), 0.0f);
    EXPECT_EQ(SoundSettings::ClampVolume(0.5f), 0.5f);
    EXPECT_EQ(SoundSettings::ClampVolume(1.0f), 1.0f);
    EXPECT_EQ(SoundSettings::ClampVolume(1.0001f), 1.0f);
    EXPECT_EQ(SoundSettings::ClampVolume(-std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_EQ(SoundSettings::ClampVolume(kNaN), 1.0f);
}

}  // namespace
