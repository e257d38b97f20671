// The global data module bound to the game's scene, and the mend of a broken scene: every
// object or component missing is one error line naming it, and the run ends with exit code 1.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"
#include "game/data/global/MHGlobalData.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/views/camera/GameFightCameraMgr.h"
#include "game/shell/launch/GameLaunch.h"
#include "tests/game_shell/support/ShellFixture.h"

namespace shell_testing {
namespace {

using engine::GameObject;
using Lines = std::vector<std::string>;

// Two suites share the shell fixture. The first starts the game's own scene and checks the
// references the global data holds against the object tree; the second builds a small scene in
// code, leaves pieces out by flag, and compares the whole error log with the lines the case
// expects. Both read the result directly after the launch, with no frame stepped in between.
class GameSceneBindingTest : public ShellFixture {};

TEST_F(GameSceneBindingTest, TheGamesSceneIsBoundWhole) {
    StartGame();
    const MHGlobalData* data = MHGlobalData::instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->mGameLauncher->name(), "GameLauncher");
    EXPECT_NE(data->mGameLauncher->GetComponent<GameLaunch>(), nullptr);
    EXPECT_EQ(data->mCameraRoot->name(), "GameCameraRoot");
    EXPECT_EQ(data->mTopFightMode->name(), "TopFightMode");
    EXPECT_EQ(data->mTopUI->name(), "TopUI");
    EXPECT_EQ(data->mUICamera->gameObject()->name(), "UICamera");
    EXPECT_EQ(data->mSoundMgr->gameObject()->name(), "SoundManager_FMod");
    // Compared by pointer, so the global camera manager must be the very component on the fight
    // camera below the bound root, not another instance.
    EXPECT_EQ(GameFightCameraMgr::Global(), data->mCameraRoot->transform()
                                                ->Find("FightCamera")
                                                ->gameObject()
                                                ->GetComponent<GameFightCameraMgr>());
    // The comparison above would also hold with null on both sides; this rules that out.
    EXPECT_NE(GameFightCameraMgr::Global(), nullptr);
    EXPECT_NE(data->mTopFightMode->transform()->Find(MHHookFightSystem::kBoardName), nullptr);
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
    EXPECT_FALSE(engine::Application::quitRequested());
}

// The scene made in code, without what a case leaves out, the launcher last.
struct Broken {
    const char* what;
    // The flags start as true, so a case names only what it takes away. Designated initializers
    // must keep the order of these fields.
    bool topUI = true;
    bool uiCamera = true;
    bool uiCameraComponent = true;
    bool soundManager = true;
    bool fightCameraControl = true;
    Lines errors;
};

// The fixture is already a gtest test, so only the parameter interface is added; TestWithParam
// would bring in testing::Test a second time.
class BrokenSceneTest : public ShellFixture, public testing::WithParamInterface<Broken> {};

TEST_P(BrokenSceneTest, EachMissingPieceIsOneLineAndTheRunStopsWithCodeOne) {
    const Broken& c = GetParam();
    GameObject* cameraRoot = GameObject::Create("GameCameraRoot");
    GameObject* fightCamera = GameObject::Create("FightCamera");
    fightCamera->AddComponent<engine::Camera>();
    if (c.fightCameraControl) fightCamera->AddComponent<GameFightCameraMgr>();
    fightCamera->transform()->SetParent(cameraRoot->transform(), false);
    // Without the object, the flag for its component is never read, so a missing UI camera must
    // give one line, not a second one about its Camera.
    if (c.uiCamera) {
        GameObject* ui = GameObject::Create("UICamera");
        if (c.uiCameraComponent) ui->AddComponent<engine::Camera>();
        ui->transform()->SetParent(cameraRoot->transform(), false);
    }
    GameObject::Create("TopFightMode");
    if (c.topUI) GameObject::Create("TopUI");
    if (c.soundManager) GameObject::Create("SoundManager_FMod")->AddComponent<SoundManager_FMod>();
    // No frame is stepped after this, so the errors and the quit request must be there once the
    // launcher's component is added.
    GameObject::Create("GameLauncher")->AddComponent<GameLaunch>();

    // The full list is compared, so an extra line or another order fails too. With two pieces
    // gone, the top UI's line comes before the sound manager's, which shows that the check goes on
    // past the first miss.
    EXPECT_EQ(log_.errors(), c.errors);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(engine::Application::exitCode(), 1);
}

// Test names may hold only letters, digits and underscores, so they come from the index, Case0 to
// Case4, and not from the spaced text in `what`.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSceneTest,
    testing::Values(
        Broken{.what = "no top UI",
               .topUI = false,
               .errors = {"The game scene has no object \"TopUI\"; the game stops"}},
        Broken{.what = "no UI camera",
               .uiCamera = false,
               .errors = {"The game scene has no object \"UICamera\" under \"GameCameraRoot\"; "
                          "the game stops"}},
        Broken{.what = "a UI camera without its camera",
               .uiCameraComponent = false,
               .errors = {"The game scene's \"UICamera\" under \"GameCameraRoot\" has no "
                          "Camera; the game stops"}},
        Broken{.what = "a fight camera without its controller",
               .fightCameraControl = false,
               .errors = {"The game scene's \"FightCamera\" under \"GameCameraRoot\" has no "
                          "GameFightCameraMgr; the game stops"}},
        Broken{.what = "two pieces gone",
               .topUI = false,
               .soundManager = false,
               .errors = {"The game scene has no object \"TopUI\"; the game stops",
                          "The game scene has no object \"SoundManager_FMod\"; the game stops"}}),
    [](const testing::TestParamInfo<Broken>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace shell_testing
