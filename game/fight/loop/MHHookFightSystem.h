#pragma once
// The fight module of the game stage: it finds the fight objects under the fight root, owns the
// loop (hookFightSysProcess.h) and ticks it once per frame from the stage's timer set, so the
// loop steps before any behaviour's Update of the frame (DESIGN.md "The frame").
//
//   MHHookFightSystem::instance()->mProcessMgr->StartFightCoroutine(Flight(target));
//
// Initialize keeps the stage, joins the stage's bus and runs Init: under the fight root
// (MHGlobalData.mTopFightMode) it takes the fight objects of the children "FightDownUICanvas",
// "FightChargeModelRun" and "FightUpZone"; then it makes the loop, Inits it and adds its tick,
// and gives the machine runner its two handles: the fire (the attack-chain manager's) and the
// board break (the loop's BreakToReset, through a weak handle).
// A fight object that is not there leaves its field empty (the board with one error line), and
// every call into it is skipped.
// Destory ends the runner's run and takes its handles back (the runner lives on the fight root,
// the manager its fire reaches dies with the module), stops every fight routine, puts the loop
// in Destory (its next tick drops the timer) and leaves the bus with the loop.
//
// _isPlatying is set by the game shell once the first board has started; the game stage grants
// offline rewards only while it is set. The module lives as long as the game stage, and so do
// the loop and what it owns. Main thread only.

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/scene/Ref.h"
#include "framework/core/stage/ModuleHandlerBase.h"

// Declared only: the whole fight calls instance(), so this header names the parts it owns and
// includes none of them; a caller includes the headers of what it uses.
class AssailantMgr;
class FightChargeModelRun;
class hookFightSysProcess;
class LightMgr;
class uiFightChargeModelRun;
class uiFightEnemyZone;

class MHHookFightSystem : public ModuleHandlerBase {
public:
    static constexpr const char* kHudName = "FightDownUICanvas";
    static constexpr const char* kMachineRunName = "FightChargeModelRun";
    static constexpr const char* kBoardName = "FightUpZone";

    // The current normal stage's fight module, or null.
    static MHHookFightSystem* instance();

    // The enemy board of "FightUpZone".
    engine::Ref<uiFightEnemyZone> mEnemyZone;
    // The fight HUD of "FightDownUICanvas".
    engine::Ref<uiFightChargeModelRun> muiFight;
    // The machine runner of "FightChargeModelRun"; its charged trays fire through mAssMgr.
    engine::Ref<FightChargeModelRun> mFightRun;
    // The attack chains, over the board and the runner.
    std::unique_ptr<AssailantMgr> mAssMgr;
    // The fight's light listener, on the stage's bus from Init to Destory.
    std::unique_ptr<LightMgr> mLightMgr;
    // Shared with the loop's tick, which holds it weakly.
    std::shared_ptr<hookFightSysProcess> mProcessMgr;

    MHHookFightSystem();
    ~MHHookFightSystem() override;

    void Initialize(StageBase* stage) override;
    void Init();
    void Destory() override;

    bool IsPlatying() const { return _isPlatying; }
    void IsPlatying(bool value) { _isPlatying = value; }
    void goToStart() {}

    BOOST_DESCRIBE_CLASS(MHHookFightSystem, (ModuleHandlerBase), (), (), ())

private:
    bool _isPlatying = false;
};
