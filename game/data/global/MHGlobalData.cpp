/*
 * Brings the global data module up in one pass and then keeps its logic streams moving. Initialize
 * binds the scene, readies sound, streams and tables, and only then joins the event bus and the
 * timer, so the first tick finds mLogicStreamMgr made. UpdateFrame relies on that order and does
 * not test the pointer.
 */
#include "game/data/global/MHGlobalData.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/request/Interface.h"
#include "framework/core/stage/ToolInterface.h"
#include "framework/core/timer/TimeInterface.h"
#include "game/data/adapters/analytics/AnalyticsHandler.h"
#include "game/data/global/GlobalDataRequests.h"

CF_REFLECT(MHGlobalData);

MHGlobalData* MHGlobalData::instance() {
    return ToolInterface::GetGlobleMoudleHandler<MHGlobalData>();
}

void MHGlobalData::Initialize(StageBase* stage) {
    ModuleHandlerBase::Initialize(stage);
    // Whatever answers fills the module in through this pointer, which is why mSoundMgr is tested
    // only after the call.
    ITS_GlobalData_BindScene bind{this};
    Interface::Call(bind);
    // The scene's binding takes it too, before the object is awake; without one, find it now.
    if (!mSoundMgr) {
        engine::GameObject* soundObject = engine::GameObject::Find("SoundManager_FMod");
        mSoundMgr = soundObject ? soundObject->GetComponent<SoundManager_FMod>() : nullptr;
    }
    if (mSoundMgr) mSoundMgr->Init();
    mLogicStreamMgr = std::make_unique<LogicStreamMgr>();
    mLogicStreamMgr->Init();
    InitData();
    EventInterface::RegistEventListenerGlobal(this);
    // The lambda holds a bare this, so the module must live as long as the timer entry does.
    TimeInterface::AddFrameStatic([this](TimeTick& tick) { UpdateFrame(tick); });
    AnalyticsHandler::Init();
}

// Each manager is made anew before it loads, so calling this again would destroy the old ones and
// leave pointers to them dangling.
void MHGlobalData::InitData() {
    mDBRecord = std::make_unique<DbfRecord>();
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
