/*
 * Lets linked assist rules react to the hits of a pipe and raise the statistics of vessels.
 * ListEventMethods names the handler, Setup computes the values and then listens, and each handler
 * first checks through Holds, or through the parents' run lists, that the event concerns a linked
 * vessel. The counting and critical rules put layers on the children and then re-roll their
 * appends; dmgpush changes the event's own result instead, and next_weakAtk puts one prepared
 * layer on the tray.
 */
#include "game/fight/attack/rule/ARS_Assist_Linked.h"

#include <algorithm>
#include <vector>

#include "engine/math/Mathf.h"
#include "game/fight/attack/damage/DamageFormula.h"
#include "game/fight/attack/pipe/AssailantPipeEvents.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/attack/run/AssailantDamageResult.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/enemy/EnemyUnit.h"

namespace {

using S = AssailantDycProperty;

// The share of the origin run's final damage that dmgpush adds to a child's hit.
constexpr float kPushShare = 0.5f;

}  // namespace

// ---- The counting rules ---------------------------------------------------------------------

void ARS_AssistCountingRule::ListEventMethods(EventMethodList& methods) {
    // The base's list is kept and this rule's handler is added to it.
    ARS_AssistRule::ListEventMethods(methods);
    methods.Add<&ARS_AssistCountingRule::EventBattleSkillHitEmy>();
}

void ARS_AssistCountingRule::Setup(Assailantvessel& vessel) {
    // Truncated towards zero, so 2.9 asks for 2 hits. All fields are set before Listen, so no
    // event can find them half prepared.
    _maxCount = engine::Mathf::TruncToInt(A1(vessel));
    _addValue = AddValue(vessel);
    _tCount = 0;
    Listen(vessel);
}

void ARS_AssistCountingRule::EventBattleSkillHitEmy(Event_Battle_Skill_HitEmy& event) {
    const std::shared_ptr<Assailantvessel> vessel = AssistVessel();
    if (_isDone || !vessel || !event.mAtk || !Reached(*vessel, *event.mAtk)) return;
    // Done before the effect: the children's appends may strike before this returns.
    _isDone = true;
    // The layers go on first, because the re-roll that follows has to see the raised values.
    Release(*vessel);
    TriggerChildrenAppend(*vessel);
}

bool ARS_AssistCountingRule::Reached(const Assailantvessel& vessel, const AssailantAtkRun& hit) {
    // Hits of other vessels leave the count alone but still reach the comparison. With _maxCount
    // 3, two parent hits and one foreign hit give 2, and the next parent hit releases.
    if (Holds(vessel.mAtkParnetvessel, hit.vessel().get())) ++_tCount;
    return _tCount >= _maxCount;
}

void ARS_AssistCountingRule::Release(const Assailantvessel& vessel) {
    LiftChildren(vessel, {{&S::mAppendPbAdd, _addValue}});
}

float ARS_Assist_LinkBoth_addphysicsDmg::AddValue(const Assailantvessel& vessel) const {
    return Rate(vessel, A2(vessel));
}

void ARS_Assist_LinkBoth_addphysicsDmg::Release(const Assailantvessel& vessel) {
    LiftChildren(vessel, {{&S::mPhysicsDmgAdd, _addValue}});
}

float ARS_Assist_LinkBoth_elementDmg::AddValue(const Assailantvessel& vessel) const {
    return Rate(vessel, A2(vessel));
}

void ARS_Assist_LinkBoth_elementDmg::Release(const Assailantvessel& vessel) {
    // The same value goes on all three elements, whatever the child's own element is.
    LiftChildren(
        vessel,
        {{&S::mFireDmgAdd, _addValue}, {&S::mIceDmgAdd, _addValue}, {&S::mLightDmgAdd, _addValue}});
}

// Recounts from the parents' run lists on each event, so neither the hit nor _tCount is used. One
// parent aiming at A and B and another at B and C give 3 different enemies.
bool ARS_Assist_LinkBoth_HitEmyAppendPb::Reached(const Assailantvessel& vessel,
                                                 const AssailantAtkRun& /*hit*/) {
    std::vector<const EnemyUnit*> targets;
    for (const std::weak_ptr<Assailantvessel>& weakParent : vessel.mAtkParnetvessel) {
        const std::shared_ptr<Assailantvessel> parent = weakParent.lock();
        if (!parent) continue;
        for (const std::shared_ptr<AssailantAtkRun>& run : parent->mRunList) {
            const std::shared_ptr<EnemyUnit> target = run->mTargetEnemy.lock();
            // Expired targets drop out of the count. The raw pointers serve only for comparison
            // within this call.
            if (target && std::find(targets.begin(), targets.end(), target.get()) == targets.end())
                targets.push_back(target.get());
        }
    }
    return static_cast<int>(targets.size()) >= _maxCount;
}

// ---- The critical rules ---------------------------------------------------------------------

void ARS_AssistCritRule::ListEventMethods(EventMethodList& methods) {
    ARS_AssistRule::ListEventMethods(methods);
    methods.Add<&ARS_AssistCritRule::EventBattleSkillHitEmy>();
}

void ARS_AssistCritRule::Setup(Assailantvessel& vessel) {
    _addValue = AddValue(vessel);
    Listen(vessel);
}

void ARS_AssistCritRule::EventBattleSkillHitEmy(Event_Battle_Skill_HitEmy& event) {
    const std::shared_ptr<Assailantvessel> vessel = AssistVessel();
    // mCahces doubles as the mark that the effect was released: once layers are held, later
    // critical hits are ignored.
    if (!mCahces.empty() || !vessel || !event.mAtk) return;
    // Without a damage result the hit cannot be known as critical, so it is passed over.
    const AssailantDamageResult* result = event.mAtk->mDmgResult.get();
    if (!result || !result->isCrit || !Holds(vessel->mAtkParnetvessel, event.mAtk->vessel().get()))
        return;
    LiftChildren(*vessel, {{Raised(), _addValue}});
    TriggerChildrenAppend(*vessel);
}

float ARS_Assist_LinkBoth_crit2crit::AddValue(const Assailantvessel& vessel) const {
    return Rate(vessel, A1(vessel));
}

// ---- dmgpush --------------------------------------------------------------------------------

void ARS_Assist_LinkBoth_dmgpush::ListEventMethods(EventMethodList& methods) {
    ARS_AssistRule::ListEventMethods(methods);
    methods.Add<&ARS_Assist_LinkBoth_dmgpush::EventBattleDMGAdd>();
}

// Keeps no state, so the addition is worked out afresh for each matching hit.
void ARS_Assist_LinkBoth_dmgpush::EventBattleDMGAdd(Event_Battle_DMGADD& event) {
    const std::shared_ptr<Assailantvessel> vessel = AssistVessel();
    if (!vessel || !event.mAtk || !Holds(vessel->mNextAtkVessel, event.mAtk->vessel().get()))
        return;
    const std::shared_ptr<AssailantAtkRun> origin = event.mAtk->fromAtkRun();
    // A hit that no other run triggered, or whose origin has no damage result yet, is left
    // unchanged.
    if (!origin || !origin->mDmgResult) return;
    // With _result at 10 and an origin that dealt 75, the new value is 10 + 37.5 = 47.5.
    event._result =
        event._result + kPushShare * static_cast<float>(origin->mDmgResult->mFinalDamage);
}

// ---- next_weakAtk ---------------------------------------------------------------------------

void ARS_Assist_next_weakAtk::ListEventMethods(EventMethodList& methods) {
    ARS_AssistRule::ListEventMethods(methods);
    methods.Add<&ARS_Assist_next_weakAtk::EventBattleSkillHitEmy>();
}

void ARS_Assist_next_weakAtk::Setup(Assailantvessel& vessel) {
    // The layer is only created here and changes no statistic until a matching hit attaches it.
    mUpAtk = std::make_shared<floatlv>(A1(vessel));
    isSetup = false;
    Listen(vessel);
}

void ARS_Assist_next_weakAtk::EventBattleSkillHitEmy(Event_Battle_BeforeExcuteAtk& event) {
    const std::shared_ptr<Assailantvessel> vessel = AssistVessel();
    if (isSetup || !vessel || !event.mResult) return;
    const std::shared_ptr<AssailantAtkRun> hit = event.mResult->mAtkRun.lock();
    const std::shared_ptr<Assailantvessel> child = hit ? hit->vessel() : nullptr;
    if (!Holds(vessel->mNextAtkVessel, child.get())) return;
    const eGameHarmType element = child->GetHarmType();
    const std::shared_ptr<EnemyUnit> target = event.mResult->mTargetEnemy.lock();
    AssailantDycProperty* tray = vessel->GetTrayProperty();
    // The comparison is strict: a resistance of -1 passes, while 0 does not. Physical hits are
    // turned away before any resistance is asked for.
    if (element == eGameHarmType::physics || !target || !tray ||
        GameTool_Battle::ElementResistance(*target, element) >= 0)
        return;
    const auto statistic = DamageFormula::ElementStatistic(element);
    if (!statistic) return;
    // Set only after all checks have passed, so a hit that fails one leaves the layer ready for a
    // later hit.
    isSetup = true;
    (tray->*statistic).AddAdditionValue(mUpAtk);
}

void ARS_Assist_next_weakAtk::End() {
    ARS_AssistRule::End();
    // Takes the layer back off the tray, so the bonus does not outlast the rule. The pointer is
    // null when Setup never ran.
    if (mUpAtk) mUpAtk->RemoveSelf();
}
