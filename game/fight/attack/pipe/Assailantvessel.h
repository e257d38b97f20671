#pragma once
// One participating cell of an attack pipe: the weapon cell, or a skill cell that the charge
// activated. It fires its cell's ability when triggered, files the runs the ability makes, and
// ends with its pipe.
//
//   vessel.Trigger(fromAtk);               // the ability's TriggerOnce, with a new append group
//   vessel.TriggerNextAtkerNode(fromAtk);  // after a chaining hit: the nearest attacking children
//
// The hooks of the cell's ability run: TriggerBegin once at the pipe's set-up, TriggerOnce once
// per trigger, TriggerApend once per append group at each TriggerAppend, TriggerAtk once per
// attack run of a skill cell. A cell without ability writes its run cache's mResValue to the
// error log and is skipped; the pipe goes on.
//
// An ended vessel (State 1) does nothing: a trigger, an append, a run to file or a damage result
// arriving after its end is dropped.
//
// A weapon vessel is run-over only once its weapon's attack animation has ended
// (WeaponAnimationEnd). A weapon ability that starts an animation says so
// (WeaponAnimationStart); when its TriggerOnce started none (no target found), the vessel calls
// WeaponAnimationEnd itself, so that the pipe ends by its grace instead of waiting for the
// board's end.
//
// Ownership: the pipe owns its vessels; a vessel owns its runs, append groups, emitter runs,
// assist run, statistics and damage results. Links between vessels and back to the pipe are
// weak. The cell is an engine object (a Ref); the tray, the run cache and the link unit belong
// to the machine and are only referred to (the run cache weakly), never after the vessel's end.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/core/values/LayerValue.h"
#include "game/data/affix/AssailantDycProperty.h"
#include "game/data/defs/eGameHarmType.h"
#include "game/data/formula/eChargyGridType.h"

class AssailantAppendGroup;
class AssailantAssistRun;
class AssailantAtkRun;
class AssailantEmitterRun;
class AssailantPipe;
class AssaultChargeTray;
class AssaultLinkUnit;
class ChaGridBase;
class ChaGridRunCache;
class LRA_AtkerRoot;
struct AssailantDamageResult;

class Assailantvessel : public std::enable_shared_from_this<Assailantvessel> {
public:
    Assailantvessel(const std::shared_ptr<AssailantPipe>& pipe, AssaultChargeTray* tray,
                    engine::Ref<ChaGridBase> cell, const std::shared_ptr<ChaGridRunCache>& runCache,
                    AssaultLinkUnit* linkUnit);
    Assailantvessel(const Assailantvessel&) = delete;
    Assailantvessel& operator=(const Assailantvessel&) = delete;

    AssaultChargeTray* mParentChargeTray = nullptr;
    std::weak_ptr<AssailantPipe> mParentPipe;
    // The first link of the tray's path that ends at this cell; none for the weapon vessel.
    AssaultLinkUnit* mLinkUnit = nullptr;
    std::weak_ptr<ChaGridRunCache> mRunCache;
    engine::Ref<ChaGridBase> mChaGrid;
    eChargyGridType mGridType = eChargyGridType::None;  // the cell's kind when the pipe was built
    // Skill vessel: the number of trays sharing the pack that activated the cell; weapon: 0.
    int mShareCount = 0;
    // The single-attack rate of the damage: weapon _singleAtk, or skill × weapon _singleAtk.
    float mSigRateAtk = 0.0f;
    AssailantDycProperty mDycProperty;  // the vessel's own statistics (V)

    std::vector<std::weak_ptr<Assailantvessel>> mParnetvessel;     // direct parents
    std::vector<std::weak_ptr<Assailantvessel>> mAtkParnetvessel;  // nearest non-assist parents
    std::vector<std::weak_ptr<Assailantvessel>> mNextVessel;       // direct children
    std::vector<std::weak_ptr<Assailantvessel>> mNextAtkVessel;    // nearest Skill children

    std::vector<std::shared_ptr<AssailantAtkRun>> mRunList;
    std::vector<std::shared_ptr<AssailantAppendGroup>> mAppendList;
    std::vector<std::shared_ptr<AssailantEmitterRun>> mEmitterList;
    std::shared_ptr<AssailantAssistRun> mAssisRun;
    int mCumHitCount = 0;              // hits counted by the rules that count them
    std::shared_ptr<intlv> mHitCount;  // this vessel's layer on the pipe's hit counter
    int mTriggerState = 0;             // 1 from the first trigger on
    int mWeaponAtkState = 0;           // weapon vessel: 1 once the attack animation has ended
    int mState = 0;                    // 1 once ended
    std::vector<std::shared_ptr<AssailantDamageResult>> _dmgList;

    int State() const { return mState; }
    bool IsEnded() const { return mState != 0; }
    // The run cache while the machine holds it; null after the vessel's end.
    ChaGridRunCache* runData() const { return mRunCache.lock().get(); }
    void runData(const std::shared_ptr<ChaGridRunCache>& runCache) { mRunCache = runCache; }
    std::shared_ptr<AssailantPipe> pipe() const { return mParentPipe.lock(); }

    // ---- The ability's hooks ----------------------------------------------------------------
    void TriggerBegin();
    void Trigger(const std::shared_ptr<AssailantAtkRun>& _from);
    void TriggerNextAtkerNode(const std::shared_ptr<AssailantAtkRun>& _from);
    void TriggerAppend();

    // ---- The tree (built by the pipe) -------------------------------------------------------
    // Whether `next`'s cell is a direct child of `from` or, depth first along next vessels, a
    // descendant; a vessel met twice ends that branch of the walk.
    static bool FindNexNodeAtkLink(const Assailantvessel& from, const Assailantvessel& next);
    void SetUpParnet();
    void SetUpAtkParent(Assailantvessel& _seeker);

    // ---- Ticks and the end ------------------------------------------------------------------
    void Update();
    bool IsRunOver() const;
    // Weapon vessel: its attack animation started / ended; on any other cell nothing.
    void WeaponAnimationStart();
    void WeaponAnimationEnd();
    void End();

    // ---- Filing -----------------------------------------------------------------------------
    // Only GameTool_Vals::PackAssailantAtkRun files attack runs.
    void AddAtkRun(const std::shared_ptr<AssailantAtkRun>& _atkfromRun,
                   const std::shared_ptr<AssailantAtkRun>& _atkRun);
    void AddEmitterRun(const std::shared_ptr<AssailantEmitterRun>& _emitRun);
    void AddAssistRun(const std::shared_ptr<AssailantAssistRun>& _assistRun);
    std::shared_ptr<AssailantAppendGroup> AddAppendGroup(
        const std::shared_ptr<AssailantAtkRun>& _atkfromRun);
    // The first group rooted at `_atkfromRun` (identity; none matches the group rooted at none).
    std::shared_ptr<AssailantAppendGroup> GetAppendGroup(
        const std::shared_ptr<AssailantAtkRun>& _atkfromRun) const;
    void AddAtkResult(const std::shared_ptr<AssailantDamageResult>& result);

    // ---- What the append groups and the damage step read of the cell ------------------------
    bool IsWeaponCell() const { return mGridType == eChargyGridType::Weapon; }
    bool IsSkillCell() const { return mGridType == eChargyGridType::Skill; }
    // The skill's append chance: its definition's _appendPb plus the skill save's _exApnd.
    float GetSkillAppendPb() const;
    // The cell's statistics (G); null without a run cache.
    AssailantDycProperty* GetCellProperty() const;
    // The pipe's tray's statistics (T); null without a tray.
    AssailantDycProperty* GetTrayProperty() const;
    // The element of the cell's hits (the run cache's GetHarmType; physics without one).
    eGameHarmType GetHarmType() const;
    // W: the weapon vessel's run-cache mWeaponAtkValue, the same for every vessel of the pipe.
    int GetWeaponAtkValue() const;

    // ---- Diagnostics ------------------------------------------------------------------------
    // "攻击发动了{0}次." and, with results, "命中{0}次，未命中{1}次".
    std::string LogAtkResult() const;
    void LogParent() const;
    std::string CellName() const;

private:
    LRA_AtkerRoot* GetAbility() const;  // the cell's ability, or null with the error line
    bool mWeaponAnimationStarted = false;
};
