#pragma once
// A resource folder with sound templates for the sound-manager tests, and a fresh preference
// store per test:
//   Sounds/half      0.5 s          Prefab/Sound/Half    its source at volume 0.8
//   Sounds/empty     0 s            Prefab/Sound/Empty
//                                   Prefab/Sound/Mute    no AudioSource

#include "engine/prefs/PlayerPrefs.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/support/SoundBytes.h"

namespace sound_testing {

class SoundFixture : public assets_testing::ResourceFolder {
protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    void SetUp() override {
        ResourceFolder::SetUp();
        engine::PlayerPrefs::Close();
        Write("Sounds/half.wav", testing_support::WavBytes(11025));
        Write("Sounds/empty.wav", testing_support::WavBytes(0));
        Write("Prefab/Sound/Half.json", R"({"components": [{"type": "AudioSource", "fields":
            {"clip": "Sounds/half", "volume": 0.8, "playOnAwake": false}}]})");
        Write("Prefab/Sound/Empty.json", R"({"components": [{"type": "AudioSource", "fields":
            {"clip": "Sounds/empty", "playOnAwake": false}}]})");
        Write("Prefab/Sound/Mute.json", R"({"name": "Mute"})");
        Step();
    }

    void TearDown() override {
        ResourceFolder::TearDown();
        engine::PlayerPrefs::Close();
    }
};

}  // namespace sound_testing
