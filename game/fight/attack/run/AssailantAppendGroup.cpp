/*
 * Rolls how many extra hits one trigger may launch, hands them out once and passes later triggers
 * on to the filed runs. Init must come first, since the roll and AppendTrigger both reach the cell
 * through the vessel link it stores.
 */
#include "game/fight/attack/run/AssailantAppendGroup.h"

#include <algorithm>

#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAtkRun.h"

void AssailantAppendGroup::Init(Assailantvessel& _vessel) {
    mParentTray = _vessel.weak_from_this();
    mShootCount = 0;
    mSkillTempAppend = 0.0f;
    if (_vessel.IsSkillCell()) {
        mbaseAppendPB = _vessel.GetSkillAppendPb();
        GenMaxShootCount();
    } else {
        mMaxShootCount = 0;
    }
}

// With a base of 0.5, a temporary 0.25 and 0.5 from the cell, the chance is 1.25: one append for
// certain and a second when the draw is at most 0.25.
void AssailantAppendGroup::GenMaxShootCount() {
    float chance = mbaseAppendPB + mSkillTempAppend;
    if (const std::shared_ptr<Assailantvessel> vessel = mParentTray.lock()) {
        if (const AssailantDycProperty* cell = vessel->GetCellProperty()) {
            chance = chance + cell->mAppendPbAdd.value();
        }
    }
    mMaxShootCount = GameTool_Vals::GenAppendCount(chance);
}

int AssailantAppendGroup::GetUnDoneAppendCount() {
    if (mShootCount >= mMaxShootCount) return 0;
    const int undone = std::max(0, mMaxShootCount - mShootCount);
    // With 3 rolled and 1 handed out this call returns 2 and the next 0; a re-roll to 4 would then
    // free one more.
    mShootCount = mMaxShootCount;
    return undone;
}

void AssailantAppendGroup::AppendTrigger() {
    const std::shared_ptr<Assailantvessel> vessel = mParentTray.lock();
    if (!vessel) return;
    // By index: a rule may pack runs into this very group while it is told.
    for (std::size_t i = 0; i < mChilds.size(); ++i) {
        // A copy, because a rule that files a run here may reallocate mChilds and leave a
        // reference dangling.
        const std::shared_ptr<AssailantAtkRun> run = mChilds[i];
        run->mAtkRule->TriggerApend(vessel, shared_from_this());
    }
}

bool AssailantAppendGroup::IsRootedAt(const std::shared_ptr<AssailantAtkRun>& run) const {
    // By owner, so that "rooted at none" stays apart from a root that is gone.
    const std::weak_ptr<AssailantAtkRun> other = run;
    return !mRootAtk.owner_before(other) && !other.owner_before(mRootAtk);
}
