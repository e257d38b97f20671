/*
 * Binds a rule to its hit or assist run through a weak link and sets it ready.
 */
#include "game/fight/rule/AtkerRuleBase.h"

void AtkerRuleBase::Initialize(const std::shared_ptr<AssailantAtkRun>& run) {
    mAtkRun = run;
    _isOver = eAtkerRuleState::ready;
}

void AtkerRuleBase::Initialize(const std::shared_ptr<AssailantAssistRun>& run) {
    mAssistRun = run;
    _isOver = eAtkerRuleState::ready;
}
