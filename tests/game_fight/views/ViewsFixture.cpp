#include "tests/game_fight/views/ViewsFixture.h"

#include <cmath>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "framework/core/request/Interface.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"

namespace fight_testing {

void ViewsFixture::SetUp() {
    GameTest::SetUp();
    engine::Application::SetPaths(std::filesystem::path(CF_SOURCE_DIR) / "assets", dataFolder());
    engine::Shader::ResetGlobals();
    data_ = std::make_unique<MHGlobalData>();
    modules_.Static(*data_);
    Interface::RegisterInterface(&modules_);
    data_->mSoundMgr =
        engine::GameObject::Create("SoundManager_FMod")->AddComponent<SoundManager_FMod>();
}

void ViewsFixture::TearDown() {
    modules_.Clear();
    data_.reset();
    GameTest::TearDown();
    engine::Resources::UnloadAll();
    engine::Shader::ResetGlobals();
    engine::Application::SetPaths({}, {});
}

void ViewsFixture::StepSeconds(double seconds) {
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

std::vector<std::string> ViewsFixture::Played() {
    std::vector<std::string> played;
    for (const std::string& line : game().audio().journal()) {
        if (line.rfind("start ", 0) == 0) played.push_back(line.substr(6));
    }
    return played;
}

}  // namespace fight_testing
