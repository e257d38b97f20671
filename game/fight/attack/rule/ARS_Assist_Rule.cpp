/*
 * Adds an assist cell's passive layers at set-up and takes them away at the end. Initialize runs
 * the subclass's Setup, which reads its values from the vessel's run cache and passes them to
 * LiftChildren or LiftTray. Those store the layer handles they get back in mCahces and mCahce, the
 * only state that links set-up to End.
 */
#include "game/fight/attack/rule/ARS_Assist_Rule.h"

#include <algorithm>

#include "game/data/defs/LR_SkillCell.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAssistRun.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/machine/ChaGridRunCache.h"

namespace {

const LR_SkillCell* SkillOf(const Assailantvessel& vessel) {
    const ChaGridRunCache* cache = vessel.runData();
    return cache ? cache->mLRSkillCell.get() : nullptr;
}

}  // namespace

void ARS_AssistRule::Initialize(const std::shared_ptr<AssailantAssistRun>& run) {
    // Must come before AssistVessel, which locks the mAssistRun stored here; without it Setup
    // would not run.
    AtkerRuleBase::Initialize(run);
    if (const std::shared_ptr<Assailantvessel> vessel = AssistVessel()) Setup(*vessel);
}

void ARS_AssistRule::End() {
    // Both holders are emptied after the removal, so a second End finds nothing to remove.
    for (const std::shared_ptr<floatlv>& layer : mCahces) layer->RemoveSelf();
    mCahces.clear();
    if (mCahce) mCahce->RemoveSelf();
    mCahce.reset();
}

std::shared_ptr<Assailantvessel> ARS_AssistRule::AssistVessel() const {
    const std::shared_ptr<AssailantAssistRun> run = mAssistRun.lock();
    return run ? run->vessel() : nullptr;
}

float ARS_AssistRule::A1(const Assailantvessel& vessel) {
    const LR_SkillCell* skill = SkillOf(vessel);
    return skill ? skill->_addValue1 : 0.0f;
}

float ARS_AssistRule::A2(const Assailantvessel& vessel) {
    const LR_SkillCell* skill = SkillOf(vessel);
    return skill ? skill->_addValue2 : 0.0f;
}

float ARS_AssistRule::Rate(const Assailantvessel& vessel, float value) {
    const ChaGridRunCache* cache = vessel.runData();
    const float exAtk = cache && cache->mSkillSave ? cache->mSkillSave->_exAtk : 0.0f;
    return GameTool_Battle::GetSkillSingleAtkRate(value, exAtk);
}

void ARS_AssistRule::LiftChildren(const Assailantvessel& vessel,
                                  std::initializer_list<Lift> lifts) {
    for (const std::weak_ptr<Assailantvessel>& weakChild : vessel.mNextAtkVessel) {
        const std::shared_ptr<Assailantvessel> child = weakChild.lock();
        AssailantDycProperty* cell = child ? child->GetCellProperty() : nullptr;
        // An expired child or one without cell statistics is skipped: with three children, one of
        // them expired, two lifts give four layers.
        if (!cell) continue;
        for (const auto& [statistic, value] : lifts) {
            mCahces.push_back((cell->*statistic).AddAdditionValue(value));
        }
    }
}

void ARS_AssistRule::LiftTray(const Assailantvessel& vessel, Lift lift) {
    AssailantDycProperty* tray = vessel.GetTrayProperty();
    if (!tray) return;
    // Lift the tray at most once per rule: mCahce keeps one handle, so a second call would drop
    // the first and End could no longer remove that layer.
    mCahce = (tray->*lift.first).AddAdditionValue(lift.second);
}

void ARS_AssistRule::TriggerChildrenAppend(const Assailantvessel& vessel) {
    const Vessels children = vessel.mNextAtkVessel;  // an append may end the pipe meanwhile
    for (const std::weak_ptr<Assailantvessel>& weakChild : children) {
        if (const std::shared_ptr<Assailantvessel> child = weakChild.lock()) child->TriggerAppend();
    }
}

void ARS_AssistRule::Listen(const Assailantvessel& vessel) {
    if (const std::shared_ptr<AssailantPipe> pipe = vessel.pipe()) pipe->RegistListenerEvent(this);
}

bool ARS_AssistRule::Holds(const Vessels& list, const Assailantvessel* vessel) {
    // An expired entry locks to null, so without the null test a null vessel would match it.
    return vessel && std::any_of(list.begin(), list.end(), [vessel](const auto& held) {
               return held.lock().get() == vessel;
           });
}
