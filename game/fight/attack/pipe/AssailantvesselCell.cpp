// The vessel's dealings with its cell, its ability and the machine: the hooks, the chain, the
// appends, the walks of the tree, filing attack runs, what the damage step reads, and the end.

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/core/ex/Ex.h"
#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAppendGroup.h"
#include "game/fight/attack/run/AssailantAssistRun.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/attack/run/AssailantDamageResult.h"
#include "game/fight/machine/ChaGridBase.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "game/fight/machine/ChaSkillGrid.h"
#include "game/fight/machine/charge/AssaultChargeTray.h"
#include "game/fight/machine/charge/AssaultLinkUnit.h"

namespace {

using Vessels = std::vector<std::weak_ptr<Assailantvessel>>;
using Visited = std::vector<const Assailantvessel*>;

// Links are weak, so an entry whose vessel is gone locks to null and cannot equal the address of
// the living vessel asked for.
bool Holds(const Vessels& list, const Assailantvessel& vessel) {
    return std::any_of(list.begin(), list.end(),
                       [&vessel](const auto& held) { return held.lock().get() == &vessel; });
}

// False, and the pipe's cycle line, when the walk met the vessel before.
bool Visit(Visited& visited, const Assailantvessel& vessel) {
    // One list serves the whole walk, not one path of it, so a vessel reached along two branches
    // counts as met before just as one on a loop does. This keeps the recursions below finite.
    if (std::find(visited.begin(), visited.end(), &vessel) == visited.end()) {
        visited.push_back(&vessel);
        return true;
    }
    if (const std::shared_ptr<AssailantPipe> pipe = vessel.pipe()) pipe->NoteCycle(vessel);
    return false;
}

// Tests all direct children before going deeper, so a near match is found without a recursive
// walk. The cells are compared, not the vessels, and the cell of the starting vessel itself is not
// tested.
bool ReachesCell(const Assailantvessel& from, const ChaGridBase* cell, Visited& visited) {
    if (!Visit(visited, from)) return false;
    for (const std::weak_ptr<Assailantvessel>& weakChild : from.mNextVessel) {
        const std::shared_ptr<Assailantvessel> child = weakChild.lock();
        if (child && child->mChaGrid.get() == cell) return true;
    }
    for (const std::weak_ptr<Assailantvessel>& weakChild : from.mNextVessel) {
        const std::shared_ptr<Assailantvessel> child = weakChild.lock();
        if (child && ReachesCell(*child, cell, visited)) return true;
    }
    return false;
}

// Climbs through assist parents and stops at the first parent of another kind on each branch. For
// weapon → assist → skill, a walk from the skill skips the assist and records the weapon. A parent
// whose run cache is gone counts as non-assist and is recorded too.
void FindAtkParents(const Assailantvessel& walked, Assailantvessel& seeker, Visited& visited) {
    if (!Visit(visited, walked)) return;
    for (const std::weak_ptr<Assailantvessel>& weakParent : walked.mParnetvessel) {
        const std::shared_ptr<Assailantvessel> parent = weakParent.lock();
        if (!parent) continue;
        const ChaGridRunCache* cache = parent->runData();
        if (cache && cache->mAbilityType == eAbilityConfigType::Assist) {
            FindAtkParents(*parent, seeker, visited);
        } else if (!Holds(seeker.mAtkParnetvessel, *parent)) {
            seeker.mAtkParnetvessel.push_back(parent);
        }
    }
}

}  // namespace

Assailantvessel::Assailantvessel(const std::shared_ptr<AssailantPipe>& pipe,
                                 AssaultChargeTray* tray, engine::Ref<ChaGridBase> cell,
                                 const std::shared_ptr<ChaGridRunCache>& runCache,
                                 AssaultLinkUnit* linkUnit)
    : mParentChargeTray(tray),
      mParentPipe(pipe),
      mLinkUnit(linkUnit),
      mRunCache(runCache),
      mChaGrid(std::move(cell)) {
    if (mChaGrid) mGridType = mChaGrid->type();
    // The layer starts at 0 and is owned by this vessel; AddAtkRun later sets it to the number of
    // filed runs.
    if (pipe) mHitCount = pipe->mHitCounter->AddAdditionValue(0);
}

// Callers must test the result: null means that the cell or its ability is absent and that the
// error line has been written. The cell's name replaces mResValue when the run cache is gone.
LRA_AtkerRoot* Assailantvessel::GetAbility() const {
    LRA_AtkerRoot* ability = mChaGrid ? mChaGrid->GetAtkerRoot() : nullptr;
    if (!ability) {
        const ChaGridRunCache* cache = runData();
        Ex::logError(cache ? cache->mResValue : CellName());
    }
    return ability;
}

void Assailantvessel::TriggerBegin() {
    if (IsEnded()) return;
    if (LRA_AtkerRoot* ability = GetAbility()) ability->TriggerBegin(shared_from_this());
}

// The order matters: the append group must exist before the ability runs, so that runs it files
// under `_from` find a group, and the animation flag must be cleared before it, since only a start
// during this call may count.
void Assailantvessel::Trigger(const std::shared_ptr<AssailantAtkRun>& _from) {
    if (IsEnded()) return;
    LRA_AtkerRoot* ability = GetAbility();
    if (!ability) return;
    // Held: an ability may end the board, and the pipe with this vessel, before it returns.
    const std::shared_ptr<Assailantvessel> self = shared_from_this();
    AddAppendGroup(_from);
    mWeaponAnimationStarted = false;
    ability->TriggerOnce(self, _from);
    // A weapon ability that found no target starts no animation: nothing to wait for.
    if (!mWeaponAnimationStarted) WeaponAnimationEnd();
    // The ability may have ended the vessel, and End has then cleared the link unit and the tray.
    if (IsEnded()) return;
    // mTriggerState is still 0 only during the first trigger, so later triggers don't activate the
    // link again. The value 1 also tells End to leave out RunUnActive.
    if (mTriggerState == 0 && mLinkUnit) mLinkUnit->RunActive();
    mTriggerState = 1;
}

void Assailantvessel::TriggerNextAtkerNode(const std::shared_ptr<AssailantAtkRun>& _from) {
    if (IsEnded()) return;
    const std::shared_ptr<AssailantPipe> pipe = mParentPipe.lock();
    if (!pipe) return;
    // Keeps this vessel alive through the loop, which goes on reading its members after a child's
    // trigger may have made the pipe drop it.
    const std::shared_ptr<Assailantvessel> self = shared_from_this();
    const Vessels children = mNextAtkVessel;  // a trigger may end the pipe meanwhile
    for (const std::weak_ptr<Assailantvessel>& weakChild : children) {
        const std::shared_ptr<Assailantvessel> child = weakChild.lock();
        if (!child || IsEnded()) continue;
        // A child fires when the pipe knows a link between the two cells or when its cell lies
        // below this one in the tree. The cheaper link question is asked first, and `_from`
        // becomes the root of the child's new append group.
        if (pipe->hasLinkUnit(mChaGrid.get(), child->mChaGrid.get()) ||
            FindNexNodeAtkLink(*this, *child)) {
            child->Trigger(_from);
        }
    }
}

void Assailantvessel::TriggerAppend() {
    if (IsEnded()) return;
    LRA_AtkerRoot* ability = GetAbility();
    if (!ability) return;
    const std::shared_ptr<Assailantvessel> self = shared_from_this();
    // By index: a group added meanwhile is visited too.
    for (std::size_t i = 0; i < mAppendList.size() && !IsEnded(); ++i) {
        // A copy of the pointer, not a reference into the list: the ability may add a group, and
        // the vector may then move its elements.
        const std::shared_ptr<AssailantAppendGroup> group = mAppendList[i];
        // Each group gets its shoot count before the ability's hook sees it, and AppendTrigger
        // closes the step after the hook. The group is held, so this last call is valid even if
        // the hook ended the vessel.
        group->GenMaxShootCount();
        ability->TriggerApend(self, group);
        group->AppendTrigger();
    }
}

bool Assailantvessel::FindNexNodeAtkLink(const Assailantvessel& from, const Assailantvessel& next) {
    Visited visited;
    return ReachesCell(from, next.mChaGrid.get(), visited);
}

// The walk starts at this vessel, while the parents found go into the list of `_seeker`. Nothing
// is cleared first; repeating the call adds no duplicates.
void Assailantvessel::SetUpAtkParent(Assailantvessel& _seeker) {
    Visited visited;
    FindAtkParents(*this, _seeker, visited);
}

// Files the run in two places: under the append group of the run it came from, made here if there
// is none yet, and in mRunList, whose length drives the hit counters. A null run or an ended
// vessel leaves both untouched.
void Assailantvessel::AddAtkRun(const std::shared_ptr<AssailantAtkRun>& _atkfromRun,
                                const std::shared_ptr<AssailantAtkRun>& _atkRun) {
    if (IsEnded() || !_atkRun) return;
    std::shared_ptr<AssailantAppendGroup> group = GetAppendGroup(_atkfromRun);
    if (!group) group = AddAppendGroup(_atkfromRun);
    if (std::find(group->mChilds.begin(), group->mChilds.end(), _atkRun) == group->mChilds.end()) {
        group->mChilds.push_back(_atkRun);
    }
    // Taken before the push, so it is the run's own position in mRunList: the third run gets index
    // 2, and the hit count then becomes 3.
    _atkRun->mAppendGroupIndex = static_cast<int>(mRunList.size());
    mRunList.push_back(_atkRun);
    const int runs = static_cast<int>(mRunList.size());
    if (mHitCount) mHitCount->value(runs);
    // The rest is for skill cells only: a weapon vessel has updated the pipe's counter but touches
    // no tray unit and calls no TriggerAtk.
    if (!IsSkillCell()) return;
    const engine::Ref<ChaSkillGrid> skillGrid = mChaGrid.As<ChaSkillGrid>();
    if (mParentChargeTray && skillGrid) {
        // The tray keeps a hit unit for each skill cell; it is set to the total, not raised by
        // one, so it matches this vessel's layer.
        mParentChargeTray->GetGridHitUnit(*skillGrid).mvalue->value(runs);
    }
    const ChaGridRunCache* cache = runData();
    // Comes last so that the hook finds the run already filed and counted.
    if (cache && cache->mLRSkillCell && cache->mLRSkillCell->_AbilityObj) {
        cache->mLRSkillCell->_AbilityObj->TriggerAtk(shared_from_this(), _atkRun);
    }
}

void Assailantvessel::End() {
    if (IsEnded()) return;
    // Set before anything else is called, so that a nested End, or a trigger or run arriving from
    // the calls below, returns at once.
    mState = 1;
    const ChaGridRunCache* cache = runData();
    const bool isAssist = cache && cache->mAbilityType == eAbilityConfigType::Assist;
    // Only a vessel that was not triggered reports its link as inactive, and an assist cell is
    // exempt. The run cache must still be attached here, since it tells the ability's kind.
    if (mTriggerState == 0 && !isAssist && mLinkUnit) mLinkUnit->RunUnActive();
    // Moved out first: a rule's end may reach code that reads the vessel.
    std::vector<std::shared_ptr<AssailantAtkRun>> runs = std::move(mRunList);
    mRunList.clear();
    for (const std::shared_ptr<AssailantAtkRun>& run : runs) run->End();
    // Moving the pointer out empties the member before the assist run's End is called, as with the
    // attack runs.
    if (const std::shared_ptr<AssailantAssistRun> assist = std::move(mAssisRun)) assist->End();
    mAssisRun.reset();
    // Needs both the link unit and the tray, so it must stay ahead of the two lines that clear
    // them.
    if (mLinkUnit) mLinkUnit->ExitShow(mParentChargeTray);
    mLinkUnit = nullptr;
    mParentChargeTray = nullptr;
    // From here on runData() is null, and the getters below give their fallbacks: chance 0, no
    // cell statistics, physics harm. mGridType stays, so the weapon and skill questions still
    // answer.
    mRunCache.reset();
    _dmgList.clear();
}

// A plain sum without a clamp: 0.25 from the definition and 0.5 from the save give 0.75. A cell
// without a skill definition gives 0.
float Assailantvessel::GetSkillAppendPb() const {
    const ChaGridRunCache* cache = runData();
    if (!cache || !cache->mLRSkillCell) return 0.0f;
    float chance = cache->mLRSkillCell->_appendPb;
    if (cache->mSkillSave) chance = chance + cache->mSkillSave->_exApnd;
    return chance;
}

// The pointer leads into the run cache and is valid only while the machine holds that cache; it
// should not be kept across calls that may end the vessel.
AssailantDycProperty* Assailantvessel::GetCellProperty() const {
    ChaGridRunCache* cache = runData();
    return cache ? &cache->mAssailantDyc : nullptr;
}

AssailantDycProperty* Assailantvessel::GetTrayProperty() const {
    return mParentChargeTray ? &mParentChargeTray->assailantDyc() : nullptr;
}

eGameHarmType Assailantvessel::GetHarmType() const {
    const ChaGridRunCache* cache = runData();
    return cache ? cache->GetHarmType() : eGameHarmType::physics;
}

// Goes through the pipe to the weapon vessel rather than to this vessel's own cache. It gives 0
// once the pipe is gone or the weapon vessel has ended, as End lets go of the cache.
int Assailantvessel::GetWeaponAtkValue() const {
    const std::shared_ptr<AssailantPipe> pipe = mParentPipe.lock();
    const ChaGridRunCache* weapon =
        pipe && pipe->mWeaponves ? pipe->mWeaponves->runData() : nullptr;
    return weapon ? weapon->mWeaponAtkValue : 0;
}

std::string Assailantvessel::CellName() const {
    return mChaGrid ? mChaGrid->gameObject()->name() : std::string();
}

// Writes one error-log line per living parent, child's name first; links that have expired are
// passed over.
void Assailantvessel::LogParent() const {
    const auto write = [this](const Vessels& list, const char* label) {
        for (const std::weak_ptr<Assailantvessel>& weakParent : list) {
            if (const std::shared_ptr<Assailantvessel> parent = weakParent.lock()) {
                Ex::logError(CellName() + label + parent->CellName());
            }
        }
    };
    write(mParnetvessel, "数组mParnetvessel:");
    write(mAtkParnetvessel, "数组mAtkParnetvessel:");
}
