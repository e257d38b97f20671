#pragma once
// The outcome of one hit of an attack pipe, made by the damage step (GameTool_Battle) and kept
// by the run (mDmgResult) and by its vessel's results. A miss keeps mFinalDamage 0.
//
// mHarmType stays physics: the damage step takes the element from the cell's run cache, and the
// record only carries the field for the design's sake.

#include <memory>

#include "game/data/defs/eGameHarmType.h"

class AssailantAtkRun;
class EnemyUnit;

struct AssailantDamageResult {
    std::weak_ptr<AssailantAtkRun> mAtkRun;  // the run whose hit this is (its vessel owns it)
    std::weak_ptr<EnemyUnit> mTargetEnemy;
    eGameHarmType mHarmType = eGameHarmType::physics;
    int mFinalDamage = 0;
    bool isHit = false;   // the hit landed
    bool isCrit = false;  // it was critical
    bool isWeak = false;  // the target's resistance to the element was negative
};
