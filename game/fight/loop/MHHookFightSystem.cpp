#include "game/fight/loop/MHHookFightSystem.h"

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/stage/ToolInterface.h"
#include "framework/core/timer/TimeInterface.h"
#include "game/data/global/MHGlobalData.h"

CF_REFLECT(MHHookFightSystem);

MHHookFightSystem* MHHookFightSystem::instance() {
    return ToolInterface::GetMoudleHandler<MHHookFightSystem>();
}

void MHHookFightSystem::Initialize(StageBase* stage) {
    ModuleHandlerBase::Initialize(stage);
    EventInterface::RegistEventListener(this);
    Init();
}

void MHHookFightSystem::Init() {
    MHGlobalData* global = MHGlobalData::instance();
    if (!global || !global->mTopFightMode)
        engine::Debug::LogError(
            "MHHookFightSystem: no fight root; the fight runs without its objects");
    mProcessMgr = std::make_shared<hookFightSysProcess>();
    mProcessMgr->Init(*this);
    std::weak_ptr<hookFightSysProcess> process = mProcessMgr;
    TimeInterface::AddFrame([process](TimeTick& tick) {
        if (const auto live = process.lock())
            live->Update(tick);
        else
            tick.Destory();
    });
}

void MHHookFightSystem::Destory() {
    ModuleHandlerBase::Destory();
    if (mProcessMgr) mProcessMgr->Destory();
    EventInterface::UnRegistEventListener(this);
}
