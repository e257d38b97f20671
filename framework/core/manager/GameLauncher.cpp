/*
 * Builds its parts in two phases, then drives them. Awake makes the manager, bus and stage; Start
 * builds the pipe and sets a timer that reports on the manager. Update uses the manager and the
 * pipe without a check, so it relies on the engine calling Awake and Start before it.
 */
#include "framework/core/manager/GameLauncher.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/GameObject.h"
#include "framework/core/frame/FrameFuncList.h"
#include "framework/core/pipe/ThreadSteps.h"
#include "framework/core/timer/TimeMgr.h"
#include "framework/core/timer/TimedSteps.h"

CF_REFLECT(GameLauncher);

GameLauncher::~GameLauncher() = default;

void GameLauncher::Awake() {
    mManager = std::make_unique<ResourceManager>();
    mBus = std::make_shared<EventBus>();
    mTestStage = StageBase::Create<StageBase>("test");
}

void GameLauncher::Start() {
    BuildPipe();
    ResourceManager* manager = mManager.get();
    TimeMgr::instance().AddTimer(3.0f, [manager] { manager->Test_ShowInfo(); });
}

void GameLauncher::BuildPipe() {
    m_Handler = std::make_unique<ThreadNetPipe>();
    // The first two arguments are lane and column; lane 1 is filled out of column order, its
    // barrier at 4 before the timers at 0 and 2.
    m_Handler->Add(0, 1, std::make_shared<ThreadEmpty>());
    m_Handler->Add(0, 3, std::make_shared<ThreadTimer>(0.5f, false));
    m_Handler->Add(1, 4, std::make_shared<ThreadSyncLock>());
    m_Handler->Add(1, 0, std::make_shared<ThreadTimer>(0.5f, false));
    m_Handler->Add(1, 2, std::make_shared<ThreadTimer>(2.5f, false));
    m_Handler->Add(1, 5, std::make_shared<ThreadEmpty>());
    m_Handler->Add(1, 6, std::make_shared<ThreadSingleMethod>([] {
                       engine::GameObject::Create("Cube")->AddComponent<engine::PrimitiveMesh>();
                   }));
    m_Handler->Start();
    m_Handler->Test();
}

void GameLauncher::Update() {
    TimeMgr::instance().UpdateTime();
    mManager->Update();
    m_Handler->Update();
}

void GameLauncher::FixedUpdate() {
    FastFrameManager::FixedUpdate();
}

void GameLauncher::ExtractImageAsync(const ResourceBundle& bundle) {
    // Both pointers are dereferenced below, so a bundle lacking either is skipped.
    if (bundle.mAssetBundle && bundle.mAssetStamp)
        bundle.mAssetBundle->LoadAsset<engine::Texture2D>(bundle.mAssetStamp->mMainPre);
}
