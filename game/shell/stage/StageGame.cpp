#include "game/shell/stage/StageGame.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/date/DateUtil.h"
#include "framework/core/event/EventInterface.h"
#include "game/data/global/ToolGlbInt.h"
#include "game/data/save/GameSave_Common.h"
#include "game/shell/stage/eStageTable.h"
#include "game/shell/stream/LS_FirstEnterGame.h"

CF_REFLECT(StageGame);

StageGame::StageGame() : NormalStageBase(StageNames::Of(eStageTable::Game)) {}

void StageGame::Initialize() {
    NormalStageBase::Initialize();
    mAffix = AddModuleHandler(std::make_unique<MHAffixUpgrade>());
    mUIMgr = AddModuleHandler(std::make_unique<MHUIManager>());
    mMessage = AddModuleHandler(std::make_unique<MHMessageSystem>());
    EventInterface::RegistEventListener(this);
}

void StageGame::Start() {
    NormalStageBase::Start();
    ToolGlbInt::AddTaskQueue<LS_FirstEnterGame>(nullptr);
    mLastTime = DateUtil::NowDateTime();
}

void StageGame::Update() {
    NormalStageBase::Update();
    GameSave_Common::instance()->mPlayerSave.mPlayTime += engine::Time::unscaledDeltaTime();
}

void StageGame::Destory() {
    NormalStageBase::Destory();
    EventInterface::UnRegistEventListener(this);
}
