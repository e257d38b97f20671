#include "game/data/global/MHGlobalData.h"

#include "engine/reflect/Reflect.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/stage/ToolInterface.h"
#include "framework/core/timer/TimeInterface.h"

CF_REFLECT(MHGlobalData);

MHGlobalData* MHGlobalData::instance() {
    return ToolInterface::GetGlobleMoudleHandler<MHGlobalData>();
}

void MHGlobalData::Initialize(StageBase* stage) {
    ModuleHandlerBase::Initialize(stage);
    mLogicStreamMgr = std::make_unique<LogicStreamMgr>();
    mLogicStreamMgr->Init();
    InitData();
    EventInterface::RegistEventListenerGlobal(this);
    TimeInterface::AddFrameStatic([this](TimeTick& tick) { UpdateFrame(tick); });
}

void MHGlobalData::InitData() {
    mLevelReward = std::make_unique<LevelRewardMgr>();
    mLevelReward->ResLoad();
    mItemInfo = std::make_unique<ItemInfoMgr>();
    mItemInfo->ResLoad();
    mFightValueMgr = std::make_unique<FightingValueMgr>();
    mFightValueMgr->ResLoad();
}

void MHGlobalData::UpdateFrame(TimeTick& /*tick*/) {
    mLogicStreamMgr->Update();
}
