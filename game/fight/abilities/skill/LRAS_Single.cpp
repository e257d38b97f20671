/*
 * Gives each single-target skill its twist on the common shot routine. The hook members work in
 * two steps: TriggerAtk puts a callback into one slot of a run, and when that slot is evaluated
 * the callback computes the bonus from the run's index, its pipe or its origin run. Two other
 * members add their layers once at set-up, before any shot, and one decides on a second shot from
 * the target's hit points. Numbers come from the skill definition reached through the vessel, so a
 * hook needs no copy of them.
 */
#include "game/fight/abilities/skill/LRAS_Single.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/text/TextArg.h"
#include "engine/text/TextFormat.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/attack/run/AssailantDamageResult.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/machine/ChaGridRunCache.h"

CF_REFLECT(LRAS_SingleHook);
CF_REFLECT(LRAS_Single_CritiDmgIncrease);
CF_REFLECT(LRAS_Single_CriticalIncrease);
CF_REFLECT(LRAS_Single_fromHitToDmg);
CF_REFLECT(LRAS_Single_hitsAdditionLastHit);
CF_REFLECT(LRAS_Single_mustHit);
CF_REFLECT(LRAS_Single_progressiveIncrease);
CF_REFLECT(LRAS_Single_thump);
CF_REFLECT(LRAS_Single_thumpFire);
CF_REFLECT(LRAS_Single_thumpIce);
CF_REFLECT(LRAS_Single_thumpLight);
CF_REFLECT(LRAS_Single_hightDmgLessHit);
CF_REFLECT(LRAS_Single_reduceArmor);
CF_REFLECT(LRAS_Single_solid2Hits);
CF_REFLECT(LRAS_Single_moreHits4One);
CF_REFLECT(LRAS_Single_moreHits60Php);

using engine::Mathf;
using engine::TextFormat;

namespace {

constexpr float kMustHitRate = 1000.0f;
constexpr float kProgressiveCap = 0.5f;

// A negative index counts as no earlier run, so the bonuses built on this cannot change sign:
// index -1 and index 0 both give 0, index 3 gives 3.
float EarlierRuns(const AssailantAtkRun& run) {
    return static_cast<float>(std::max(run.mAppendGroupIndex, 0));
}

// Uses the same base hits as the real trigger, but takes the append part from the `append` value
// passed in, since a description has no append group to ask.
int ShownHits(const LR_SkillCell& skill, float append) {
    return GameTool_Vals::GenAppendCount(append) + skill._baseHits;
}

}  // namespace

// ---- The damage hooks ----------------------------------------------------------------------

void LRAS_SingleHook::TriggerAtk(const std::shared_ptr<Assailantvessel>& /*_vessel*/,
                                 const std::shared_ptr<AssailantAtkRun>& _atk) {
    // The vessel is not needed here, because Count finds it again through the run. The slot
    // belongs to this one run, so it has to be filled before the run's damage is worked out.
    if (!_atk) return;
    // The ability goes with its definition: the hook holds it weakly and adds nothing after.
    Slot(*_atk) = [self = engine::Ref<LRAS_SingleHook>(this)](
                      AssailantDamageResult& result, EnemyUnit& target, AssailantAtkRun& run) {
        // Count is virtual, so one lambda serves every hook member. It runs when the slot is
        // evaluated, not when it is set, and so sees the run's index and the pipe as they are
        // then.
        return self ? self->Count(result, target, run) : 0.0f;
    };
}

// Walks from the run to its vessel and on to the cell's skill at each call. The 0 for a broken
// link makes every product built on it 0, so the hook then adds nothing.
float LRAS_SingleHook::A1(const AssailantAtkRun& _aatkrun) {
    const std::shared_ptr<Assailantvessel> vessel = _aatkrun.vessel();
    const LR_SkillCell* skill = vessel ? SkillOf(*vessel) : nullptr;
    return skill ? skill->_addValue1 : 0.0f;
}

// In LRAS_Single_fromHitToDmg a missing skill makes the a1 threshold 0, which any count reaches;
// the bonus is still 0 because this returns 0 as well.
float LRAS_SingleHook::A2(const AssailantAtkRun& _aatkrun) {
    const std::shared_ptr<Assailantvessel> vessel = _aatkrun.vessel();
    const LR_SkillCell* skill = vessel ? SkillOf(*vessel) : nullptr;
    return skill ? skill->_addValue2 : 0.0f;
}

AtkReplaceHandler& LRAS_Single_CritiDmgIncrease::Slot(AssailantAtkRun& _atk) const {
    return _atk.SubHandler_CritDmgAdd;
}
// The first run already gets one share: with a1 = 0.1, index 0 gives 0.1 and index 2 gives 0.3.
// There is no cap.
float LRAS_Single_CritiDmgIncrease::CountCritDMGRateAdd(AssailantDamageResult& /*_result*/,
                                                        EnemyUnit& /*_target*/,
                                                        AssailantAtkRun& _aatkrun) const {
    return A1(_aatkrun) * static_cast<float>(_aatkrun.mAppendGroupIndex + 1);
}

AtkReplaceHandler& LRAS_Single_CriticalIncrease::Slot(AssailantAtkRun& _atk) const {
    return _atk.SubHandler_CritRateAdd;
}
// Grows like the critical damage bonus, one share for the run itself and one for each earlier run:
// a1 = 0.05 at index 3 gives 0.2.
float LRAS_Single_CriticalIncrease::CountCritRateAdd(AssailantDamageResult& /*_result*/,
                                                     EnemyUnit& /*_target*/,
                                                     AssailantAtkRun& _aatkrun) const {
    return A1(_aatkrun) * static_cast<float>(_aatkrun.mAppendGroupIndex + 1);
}

AtkReplaceHandler& LRAS_Single_thump::Slot(AssailantAtkRun& _atk) const {
    return _atk.SubHandler_BaseInJureAddRate;
}
// Unlike the critical hooks, the first run gets nothing: with a1 = 0.2, index 0 gives 0 and index
// 3 gives 0.6. The fire, ice and light members inherit this unchanged.
float LRAS_Single_thump::CountDamageAdd(AssailantDamageResult& /*_result*/, EnemyUnit& /*_target*/,
                                        AssailantAtkRun& _aatkrun) const {
    return A1(_aatkrun) * EarlierRuns(_aatkrun);
}

AtkReplaceHandler& LRAS_Single_progressiveIncrease::Slot(AssailantAtkRun& _atk) const {
    return _atk.SubHandler_BaseInJureAddRate;
}
// The cap applies to the whole bonus, not to one step: with a1 = 0.2, index 2 gives 0.4, while
// index 3 would give 0.6 and is held at 0.5.
float LRAS_Single_progressiveIncrease::CountDamageAdd(AssailantDamageResult& /*_result*/,
                                                      EnemyUnit& /*_target*/,
                                                      AssailantAtkRun& _aatkrun) const {
    return std::min(A1(_aatkrun) * EarlierRuns(_aatkrun), kProgressiveCap);
}

AtkReplaceHandler& LRAS_Single_fromHitToDmg::Slot(AssailantAtkRun& _atk) const {
    return _atk.SubHandler_BaseInJureAddRate;
}
float LRAS_Single_fromHitToDmg::CountDamageAdd(AssailantDamageResult& /*_result*/,
                                               EnemyUnit& _target,
                                               AssailantAtkRun& _aatkrun) const {
    const std::shared_ptr<Assailantvessel> vessel = _aatkrun.vessel();
    const std::shared_ptr<AssailantPipe> pipe = vessel ? vessel->pipe() : nullptr;
    if (!pipe) return 0.0f;
    // Counts across all skill vessels of the pipe, not just this run's own. Only a run's target
    // matters, so runs count whether or not they have struck yet.
    int others = 0;
    for (const std::shared_ptr<Assailantvessel>& skill : pipe->mSkillVes) {
        for (const std::shared_ptr<AssailantAtkRun>& run : skill->mRunList) {
            // The struck run is left out by address. A run whose target is gone locks to null and
            // so cannot match the struck enemy.
            if (run.get() != &_aatkrun && run->mTargetEnemy.lock().get() == &_target) ++others;
        }
    }
    // The threshold is inclusive and the bonus does not grow past it: with a1 = 3, two other runs
    // give 0, while three or seven give a2.
    return static_cast<float>(others) >= A1(_aatkrun) ? A2(_aatkrun) : 0.0f;
}

AtkReplaceHandler& LRAS_Single_hitsAdditionLastHit::Slot(AssailantAtkRun& _atk) const {
    return _atk.SubHandler_BaseInJureAddValue;
}
// Reads the origin run, not the previous shot, so the bonus does not compound from shot to shot.
// It goes to the value slot as a flat amount: a1 = 0.3 and an origin damage of 200 give 60.
float LRAS_Single_hitsAdditionLastHit::CountDamageAdd(AssailantDamageResult& /*_result*/,
                                                      EnemyUnit& /*_target*/,
                                                      AssailantAtkRun& _aatkrun) const {
    const std::shared_ptr<AssailantAtkRun> origin = _aatkrun.fromAtkRun();
    if (!origin || !origin->mDmgResult) return 0.0f;
    return A1(_aatkrun) * static_cast<float>(origin->mDmgResult->mFinalDamage);
}

AtkReplaceHandler& LRAS_Single_mustHit::Slot(AssailantAtkRun& _atk) const {
    return _atk.SubHandler_HitRateAdd;
}
// The same for every run, whatever the skill's numbers, so neither the vessel nor the definition
// is looked up.
float LRAS_Single_mustHit::CountCritHitRateAdd(AssailantDamageResult& /*_result*/,
                                               EnemyUnit& /*_target*/,
                                               AssailantAtkRun& /*_aatkrun*/) const {
    return kMustHitRate;
}

// ---- The set-up layers ---------------------------------------------------------------------

void LRAS_Single_hightDmgLessHit::TriggerBegin(const std::shared_ptr<Assailantvessel>& _vessel) {
    if (!_vessel || BoardCleared()) return;
    const LR_SkillCell* skill = SkillOf(*_vessel);
    // The definition holds the penalty as a positive number, and the sign is turned here: a1 = 0.2
    // adds -0.2.
    if (skill) _vessel->mDycProperty.mHitRateAdd.AddAdditionValue(-skill->_addValue1);
}

void LRAS_Single_reduceArmor::TriggerBegin(const std::shared_ptr<Assailantvessel>& _vessel) {
    if (!_vessel || BoardCleared()) return;
    const std::shared_ptr<ChaGridRunCache> cache = _vessel->mRunCache.lock();
    const LR_SkillCell* skill = SkillOf(*_vessel);
    if (!cache || !skill) return;
    // This list lives in the ability and outlasts the run caches, so marks of destroyed caches are
    // dropped first to keep it from growing from board to board.
    std::erase_if(_armorReduce, [](const ArmorMark& mark) { return mark.mRunCache.expired(); });
    // Compares live objects through lock(), so an expired mark can never match, even if a new
    // cache reuses the old address.
    const bool marked =
        std::any_of(_armorReduce.begin(), _armorReduce.end(),
                    [&](const ArmorMark& mark) { return mark.mRunCache.lock() == cache; });
    if (marked) return;
    // The mark keeps the cache weakly, so remembering it does not prolong its life. Two cells with
    // this skill have a cache each and so get a layer each; a later pipe of either finds its mark
    // and adds nothing.
    _armorReduce.push_back(
        {cache, cache->mAssailantDyc.mDecArmor.AddAdditionValue(skill->_addValue1)});
}

// ---- The second shot -----------------------------------------------------------------------

bool LRAS_Single_moreHits60Php::SecondShot(const EnemyUnit& T, const LR_SkillCell& skill) const {
    // Strictly above: with a1 = 0.6, a target at exactly 0.6 gets no second shot.
    return T.HpRate() > skill._addValue1;
}

// ---- Descriptions --------------------------------------------------------------------------

std::string LRAS_Single_CritiDmgIncrease::GetDesc(const LR_SkillCell& skill, float append) const {
    return GetDescHitP2_add1P(skill, append);
}
std::string LRAS_Single_CriticalIncrease::GetDesc(const LR_SkillCell& skill, float append) const {
    return GetDescHitP2_add1P(skill, append);
}
std::string LRAS_Single_hightDmgLessHit::GetDesc(const LR_SkillCell& skill, float append) const {
    return GetDescHitP2_add1P(skill, append);
}
std::string LRAS_Single_hitsAdditionLastHit::GetDesc(const LR_SkillCell& skill,
                                                     float append) const {
    return GetDescHitP2_add1P(skill, append);
}
std::string LRAS_Single_moreHits60Php::GetDesc(const LR_SkillCell& skill, float append) const {
    return GetDescHitP2_add1P(skill, append);
}
std::string LRAS_Single_progressiveIncrease::GetDesc(const LR_SkillCell& skill,
                                                     float append) const {
    return GetDescHitP2_add1P(skill, append);
}
std::string LRAS_Single_reduceArmor::GetDesc(const LR_SkillCell& skill, float append) const {
    return GetDescHitP2_add1P(skill, append);
}

// The threshold is shown as a plain count and the bonus as a percentage, both cut toward zero: a1
// = 3 and a2 = 0.255 show 3 and 25.
std::string LRAS_Single_fromHitToDmg::GetDesc(const LR_SkillCell& skill, float append) const {
    return TextFormat::Format(_desc, ShownHits(skill, append), Mathf::TruncToInt(skill._addValue1),
                              Mathf::TruncToInt(skill._addValue2 * 100.0f));
}

// The percentage is formatted before insertion so that its one decimal stays even when it is zero:
// a1 = 0.15 shows as 15.0.
std::string LRAS_Single_thump::GetDesc(const LR_SkillCell& skill, float append) const {
    const std::string percent = engine::TextArg(skill._addValue1 * 100.0f).Format("F1");
    return TextFormat::Format(_desc, ShownHits(skill, append), percent);
}
