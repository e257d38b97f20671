// The loading stage exits once the steps it needs are done: at once when the stage it loads
// names neither a scene nor files, and after both when it names both, in either order.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/core/manager/GameManager.h"
#include "framework/core/resource/ServiceLocalResource.h"
#include "game/shell/unregistered/LoadStage.h"
#include "tests/framework_core/resource/FakeLocalLoads.h"
#include "tests/game_data/support/GameTest.h"
#include "tests/support/ScratchFolder.h"

namespace shell_testing {

class LoadHostStage final : public NormalStageBase {
public:
    LoadHostStage() : NormalStageBase("Host") {}
    BOOST_DESCRIBE_CLASS(LoadHostStage, (NormalStageBase), (), (), ())
};

}  // namespace shell_testing

CF_REFLECT(shell_testing::LoadHostStage);

namespace shell_testing {
namespace {

// A current stage whose local resources answer the loading stage's request.
class HostGame final : public GameManager {
public:
    void Initialize() override {
        GameManager::Initialize();
        AddService(eServiceTable::LocalResource);
        RegisterStage<LoadHostStage>("Host");
    }
    void Start() override { StartStage("Host"); }
};

class LoadStageTest : public game_data_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const auto root = testing_support::ScratchFolder("game_shell_load");
        std::filesystem::create_directories(root / "Scenes");
        std::ofstream(root / "Scenes" / "Tiny.json") << R"({"roots": [{"name": "TinyRoot"}]})";
        engine::Application::SetPaths(root, root);
        ServiceLocalResource::UseLoadSource(loads_);
        game_ = std::make_unique<HostGame>();
        game_->Awake();
        game_->Start();
        Frames(2);
        ASSERT_EQ(game_->stageManager().currentStage()->state(), eStageState::Active);
        target_ = StageBase::Create<LoadHostStage>();
        loading_ = StageBase::Create<LoadStage>();
    }
    void TearDown() override {
        loading_.reset();
        target_.reset();
        game_.reset();
        ServiceLocalResource::UseLoadSource(nullptr);
        engine::Application::SetPaths({}, {});
        GameTest::TearDown();
    }

    // Engine frames, each followed by the game's update (timers, local loads, the stage step).
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            game_->Update();
        }
    }
    bool ended() const { return loading_->state() == eStageState::End; }

    std::shared_ptr<resource_testing::FakeLocalLoads> loads_ =
        std::make_shared<resource_testing::FakeLocalLoads>();
    std::unique_ptr<HostGame> game_;
    std::unique_ptr<LoadHostStage> target_;
    std::unique_ptr<LoadStage> loading_;
};

TEST_F(LoadStageTest, NothingToLoadExitsInStart) {
    loading_->StartLoadStage(target_.get());
    EXPECT_EQ(loading_->mNeedLoadStep, 0);
    EXPECT_TRUE(ended());
    EXPECT_TRUE(loads_->started.empty());
}

class LoadBothTest : public LoadStageTest, public testing::WithParamInterface<bool> {};

TEST_P(LoadBothTest, ASceneAndFilesExitOnlyAfterBoth) {
    const bool filesFirst = GetParam();
    target_->LoadingCache().SetChangeScene("Tiny");
    target_->LoadingCache().AddLocal("hero", "Prefab/Hero");
    const auto hero = engine::GameObject::CreateDetached("Hero");
    loading_->StartLoadStage(target_.get());
    EXPECT_EQ(loading_->mNeedLoadStep, 2);
    EXPECT_FALSE(ended());
    Frames(1);  // the scene switches; the stage notices it in its next Update
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Tiny");
    if (filesFirst) {
        loads_->Finish("Prefab/Hero", hero.get());
        Frames(1);
        EXPECT_EQ(loading_->mHasLoadStep, 1);
        EXPECT_FALSE(ended());
        loading_->Update();
    } else {
        loading_->Update();
        EXPECT_EQ(loading_->mHasLoadStep, 1);
        EXPECT_FALSE(ended());
        loads_->Finish("Prefab/Hero", hero.get());
        Frames(1);
    }
    EXPECT_EQ(loading_->mHasLoadStep, 2);
    EXPECT_TRUE(ended());
    EXPECT_EQ(target_->LoadingCache().GetRes("hero"), hero.get());
    target_.reset();  // before the asset it holds
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, LoadBothTest, testing::Bool());

}  // namespace
}  // namespace shell_testing
