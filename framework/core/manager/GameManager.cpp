#include "framework/core/manager/GameManager.h"

#include "framework/core/event/EventInterface.h"
#include "framework/core/event/FrameworkEvents.h"

// The services come first: the timer service and the stage manager register on their buses and
// in the request registry while they are built.
GameManager::GameManager() {
    mServiceMgr.Init();
    mStageMgr = std::make_unique<StatgeManager>();
    mStageMgr->Init(&mServiceMgr);
}

GameManager::~GameManager() = default;

void GameManager::Initialize() {
    mServiceMgr.SpealInit();
    InitTools();
}

void GameManager::Awake() {
    Initialize();
    mServiceMgr.StartAllService();
    mStageMgr->InitDefultStage();
}

void GameManager::Update() {
    mServiceMgr.Update();
    mStageMgr->Update();
}

void GameManager::LateUpdate() {
    mStageMgr->FreeDestroyedStages();
}

void GameManager::FixedUpdate() {
    mServiceMgr.FiexUpdate();
}

void GameManager::OnApplicationFocus(bool isFocus) {
    Event_System_OnApplicationFocus event;
    event.isFocus = isFocus;
    EventInterface::BroadCastEventGlobal(event);
    EventInterface::BroadCastEvent(event);
}

void GameManager::OnApplicationPause(bool isPause) {
    Event_System_OnApplicationPause event;
    event.isPuase = isPause;
    EventInterface::BroadCastEventGlobal(event);
    EventInterface::BroadCastEvent(event);
}
