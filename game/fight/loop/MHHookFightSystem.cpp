/*
 * Puts the fight together: it finds the board, the HUD and the machine runner under the fight
 * root, links them to the chain manager and the fight process, and runs that process each frame.
 * Init goes from scene objects to managers to callbacks, as each step uses the one before. Destory
 * first cuts the runner's callbacks, then shuts the managers down.
 */
#include "game/fight/loop/MHHookFightSystem.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/stage/ToolInterface.h"
#include "framework/core/timer/TimeInterface.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "game/data/global/MHGlobalData.h"
#include "game/fight/attack/pipe/AssailantMgr.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/FightChargeModelRun.h"
#include "game/fight/views/hud/uiFightChargeModelRun.h"
#include "game/fight/views/light/LightMgr.h"

CF_REFLECT(MHHookFightSystem);

MHHookFightSystem::MHHookFightSystem() = default;
MHHookFightSystem::~MHHookFightSystem() = default;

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
    const engine::Ref<engine::GameObject> root = global ? global->mTopFightMode : nullptr;
    if (!root) {
        engine::Debug::LogError(
            "MHHookFightSystem: no fight root; the fight runs without its objects");
    } else {
        // Each part may be missing on its own; the steps below test for it or pass the null on.
        mEnemyZone = Ex_GameObject::FindComponentInChild<uiFightEnemyZone>(root, kBoardName);
        if (!mEnemyZone)
            engine::Debug::LogError(std::string("MHHookFightSystem: no enemy board on \"") +
                                    kBoardName + "\" under the fight root");
        muiFight = Ex_GameObject::FindComponentInChild<uiFightChargeModelRun>(root, kHudName);
        mFightRun = Ex_GameObject::FindComponentInChild<FightChargeModelRun>(root, kMachineRunName);
    }
    if (mEnemyZone) mEnemyZone->Init();
    mAssMgr = std::make_unique<AssailantMgr>();
    mAssMgr->Init(mEnemyZone, mFightRun);
    if (mFightRun) {
        AssailantMgr* chains = mAssMgr.get();
        // The runner learns from the result whether an assailant was made. The captured pointer
        // does not own the manager, so this callback must be cleared before the manager is freed,
        // as Destory does.
        mFightRun->SetAssaultFire([chains](AssaultChargeTray& tray) {
            return chains->GenerateOneAssailant(tray) != nullptr;
        });
    }
    mProcessMgr = std::make_shared<hookFightSysProcess>();
    mProcessMgr->Init(*this);
    if (mFightRun) {
        // Held weakly, so the runner does not keep the process alive; once it is gone, a board
        // break does nothing.
        std::weak_ptr<hookFightSysProcess> loop = mProcessMgr;
        mFightRun->SetBoardBreak([loop] {
            if (const auto live = loop.lock()) live->BreakToReset();
        });
    }
    mLightMgr = std::make_unique<LightMgr>();
    mLightMgr->Init();
    std::weak_ptr<hookFightSysProcess> process = mProcessMgr;
    // The frame callback holds no ownership either, and it ends its own tick on the first frame
    // after the process has been freed.
    TimeInterface::AddFrame([process](TimeTick& tick) {
        if (const auto live = process.lock())
            live->Update(tick);
        else
            tick.Destory();
    });
}

void MHHookFightSystem::Destory() {
    ModuleHandlerBase::Destory();
    // The runner outlives the module on the fight root: it stops charging, and its handles,
    // which reach the manager freed with the module, are taken back.
    if (mFightRun) {
        // Charging ends before the callbacks are taken away and before the managers they reach are
        // shut down.
        mFightRun->EndRun();
        mFightRun->SetAssaultFire(nullptr);
        mFightRun->SetBoardBreak(nullptr);
    }
    if (mProcessMgr) mProcessMgr->Destory();
    if (mAssMgr) mAssMgr->Destory();
    if (mLightMgr) mLightMgr->Destory();
    EventInterface::UnRegistEventListener(this);
}
