/*
 * Adds the game's own service, stages and display set-up to the framework's manager.
 */
#include "game/shell/launch/GameMgr.h"

#include "framework/utils/screen/DisplayTool.h"
#include "game/shell/stage/StageGame.h"
#include "game/shell/stage/StaticStage.h"
#include "game/shell/stage/eStageTable.h"

void GameMgr::Initialize() {
    GameManager::Initialize();
    AddService(eServiceTable::LocalResource);
    RegisterStage<StageGame>(StageNames::Of(eStageTable::Game));
    AddStaticStage(StageBase::Create<StaticStage>());
}

void GameMgr::InitTools() {
    DisplayTool::Initialize();
}

void GameMgr::Start() {
    GameManager::Start();
    // This must be the name Initialize registered StageGame under, so both take it from the same
    // table entry.
    StartStage(StageNames::Of(eStageTable::Game));
}
