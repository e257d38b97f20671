/*
 * Puts the engine and the game's shared state into a known condition around each view test and
 * takes it down again. SetUp points the paths at the content pack and a scratch data folder,
 * empties the interface registry, then installs recorded audio and a stand that answers lookups of
 * the global data. Played reads the sounds back from that recording.
 */
#include "tests/game_fight/views/ViewsFixture.h"

#include <cmath>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"
#include "game/data/save/GameSaveMgr.h"
#include "tests/support/ScratchFolder.h"

namespace fight_views_testing {

void GlobalStand::GetStatic(ITS_Stage_GetStaticMoudleHandler& r) {
    // A request for another type is left unanswered. The answer points into the stand, so it holds
    // only while the stand lives.
    if (r.mWantedType == &engine::TypeOf<MHGlobalData>()) r.mInterface = &mData;
}

void GlobalStand::ListInterfaceMethods(InterfaceMethodList& methods) {
    methods.AddGeneric<&GlobalStand::GetStatic>();
}

void ViewsFixture::SetUp() {
    EngineTest::SetUp();
    const std::filesystem::path data = testing_support::ScratchFolder("fight_views") / "data";
    std::filesystem::create_directories(data);
    engine::Application::SetPaths(std::filesystem::path(CF_SOURCE_DIR) / "assets", data);
    engine::Shader::ResetGlobals();
    Interface::Clear();
    GameSaveMgr::ReleaseInstance();
    ASSERT_TRUE(engine::PlayerPrefs::Open(data / "prefs.sqlite"));

    auto audio = std::make_unique<platform::RecordingAudioEvents>();
    // Install takes ownership, so audio_ only borrows the recorder for Played.
    audio_ = audio.get();
    platform::AudioEvents::Install(std::move(audio));
    stand_ = std::make_unique<GlobalStand>();
    Interface::RegisterInterface(stand_.get());
    stand_->mData.mSoundMgr =
        engine::GameObject::Create("SoundManager_FMod")->AddComponent<SoundManager_FMod>();
}

void ViewsFixture::TearDown() {
    GameSaveMgr::ReleaseInstance();
    // The registry was given a raw pointer to the stand, so it is emptied before the stand is
    // destroyed.
    Interface::Clear();
    stand_.reset();
    platform::AudioEvents::Install(nullptr);
    engine::PlayerPrefs::Close();
    engine::Resources::UnloadAll();
    engine::Shader::ResetGlobals();
    engine::Application::SetPaths({}, {});
    EngineTest::TearDown();
}

void ViewsFixture::StepSeconds(double seconds) {
    // Rounds to the nearest whole frame: at 1/64 s a frame, 0.3125 s makes 20 steps.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

std::vector<std::string> ViewsFixture::Played() const {
    std::vector<std::string> played;
    for (const std::string& line : audio_->journal()) {
        if (line.rfind("start ", 0) == 0) played.push_back(line.substr(6));
    }
    return played;
}

}  // namespace fight_views_testing
