#pragma once
// One firing of one weapon: an attack pipe. Built by AssailantMgr::GenerateOneAssailant from
// the charge tray that spent its charge: one vessel for the weapon cell, one per skill cell the
// charge activated, a private event bus, the vessel tree along the machine's link lines and the
// per-shot affix layers.
//
//   None ──first Update: Start (the weapon vessel fires)──▶ Runing ──IsAllOver──▶ End
//
// IsAllOver: every vessel run-over (the weapon's animation ended, every attack and emitter rule
// over; the assist run does not count), then a grace: while mProtectTime (seconds) is below 0.5
// the frame's delta is added to it and the answer is false. The grace only grows on all-over
// ticks and is never reset, so 0.3 s all-over, a busy spell, then 0.2 s more ends the pipe.
//
// The tree walks (the child walk over next cells, the parent walk, the vessels' link search)
// keep a visited set: a cyclic link layout logs once per pipe
//   "AssailantPipe: the link lines of <cell> form a cycle; the walk stops there"
// and never recurses without end.
//
// The per-shot affix layers (enchanActive affixes of the tray, by their active slot: t1..t4 the
// skill vessel at that index, share every vessel whose pack is shared by more than one tray) are
// made by affix run forms of this pipe's own and removed by this pipe's end only; the tray's own
// affixes and their layers are never touched by a pipe, so overlapping pipes of one tray keep
// each other's layers.
//
// Events: the pipe's bus is the framework's EventBus, delivering in registration order among
// the equal priorities of the fight's listeners; it is cleared when the pipe ends, after which
// no listener hears the pipe any more.
//
// Ownership: AssailantMgr owns its pipes; a pipe owns its vessels, its bus, its hit counter and
// its per-shot affix forms. The tray and the link units of the path belong to the machine.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/event/EventBus.h"
#include "framework/core/values/LayeredCrowd.h"
#include "game/fight/attack/pipe/eAssPipeState.h"

class AffixRunTray;
class AssailantAtkRun;
class Assailantvessel;
class AssaultChargeTray;
class AssaultLinkUnit;
class ChaGridBase;

class AssailantPipe : public std::enable_shared_from_this<AssailantPipe> {
public:
    AssailantPipe(AssaultChargeTray* tray, std::vector<AssaultLinkUnit*> runPath);
    AssailantPipe(const AssailantPipe&) = delete;
    AssailantPipe& operator=(const AssailantPipe&) = delete;
    ~AssailantPipe();

    AssaultChargeTray* mParentChargeTray = nullptr;
    std::shared_ptr<Assailantvessel> mWeaponves;
    // The tray's path when it fired; later changes of the tray's path do not reach the pipe.
    std::vector<AssaultLinkUnit*> mRunPathList;
    std::vector<std::shared_ptr<Assailantvessel>> mSkillVes;
    eAssPipeState mState = eAssPipeState::None;
    std::unique_ptr<EventBus> mEventBus;
    float mProtectTime = 0.0f;  // the end grace gathered, seconds of scaled time
    // Main value 0; every vessel holds one layer, its run count.
    std::shared_ptr<intCrowd> mHitCounter = std::make_shared<intCrowd>(0);

    eAssPipeState state() const { return mState; }

    // ---- Set-up -----------------------------------------------------------------------------
    void InitAll();
    void InitTreestructure();
    void FindNexNode(Assailantvessel& _from);
    // The nearest descendants of ability type Skill, looking through vessels of other types.
    void FindNexNodeAtkLink(Assailantvessel& _from,
                            std::vector<std::weak_ptr<Assailantvessel>>& _inList);
    void InitAffix();

    // ---- The run ----------------------------------------------------------------------------
    void Start();
    void Update();
    bool IsAllOver();
    void End();
    void Stop() {}
    void ClearAll();

    bool hasLinkUnit(const ChaGridBase* _from, const ChaGridBase* _grid) const;
    // The skill vessel whose cell is `cell`, first in list order; null when none.
    std::shared_ptr<Assailantvessel> FindSkillVessel(const ChaGridBase* cell) const;

    // ---- The private bus --------------------------------------------------------------------
    void RegistListenerEvent(IEventListener* obj);
    void DeleteListenerEvent(IEventListener* obj);
    // The object form: the record itself, so the raiser sees what listeners wrote into it.
    template <typename E>
    void BroadCastEvent(E& event) {
        if (mEventBus) mEventBus->BroadCastEvent(event);
    }
    // The parameter form: a fresh record of E filled in declaration order from the values.
    template <typename E, typename... Values>
    requires(sizeof...(Values) != 1 || !(std::is_same_v<std::remove_cvref_t<Values>, E> &&
                                         ...)) void BroadCastEvent(Values&&... values) {
        E event{std::forward<Values>(values)...};
        BroadCastEvent(event);
    }

    // ---- A second chain driver, not used by the pipeline --------------------------------------
    // Triggers generation after generation of attacking children from the weapon vessel, 0.25 s
    // apart, as a fight routine.
    void WeaponTriggerNextAllNode(const std::shared_ptr<AssailantAtkRun>& _from);
    std::vector<std::shared_ptr<Assailantvessel>> TriggerNextAtkerNode(
        const std::vector<std::shared_ptr<Assailantvessel>>& list,
        const std::shared_ptr<AssailantAtkRun>& _from);

    // ---- Diagnostics ------------------------------------------------------------------------
    // One error line per vessel: "武器" or "技能", the cell's name, ": " and its results.
    void PrientAtkLog() const;
    // A walk of the tree met `at` a second time: the cycle line, once per pipe.
    void NoteCycle(const Assailantvessel& at);

private:
    static engine::Routine TriggerNextAll(std::shared_ptr<AssailantPipe> pipe,
                                          std::shared_ptr<AssailantAtkRun> _from);

    std::vector<std::unique_ptr<AffixRunTray>> mShotAffixes;  // this pipe's per-shot layers
    bool mCycleReported = false;
};
