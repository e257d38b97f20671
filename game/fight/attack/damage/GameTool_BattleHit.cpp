/*
 * Resolves attacks, enemy blasts and heals against a living enemy, changing its hit points and
 * showing the floating number. The full attack gathers statistics from the vessel, passes them
 * through DamageFormula and lets hooks and pipe listeners step in between. Its result object is
 * shared by the run, the vessel and the listeners, and is filled in as the attack proceeds. A
 * blast uses only the enemy's avoidance and armour. In both, the death event comes last, once the
 * hit points and the number are settled.
 */
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/fight/attack/damage/DamageFormula.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/AssailantPipeEvents.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "game/fight/attack/run/AssailantDamageResult.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/enemy/Event_Game_EmtDeadEvent.h"
#include "game/fight/board/enemy/LREnemy.h"

using engine::Mathf;

namespace {

// True means the caller must stop; a null target is refused like a dead one.
bool RefuseDead(const std::shared_ptr<EnemyUnit>& target, std::string_view operation) {
    if (target && target->isAlive()) return false;
    Ex::logError("GameTool_Battle: " + std::string(operation) +
                 " on an enemy that is not alive; nothing happens");
    return true;
}

// What a hook adds: 0 when the slot is empty.
float Hooked(const AtkReplaceHandler& hook, AssailantDamageResult& result, EnemyUnit& target,
             AssailantAtkRun& run) {
    return hook ? hook(result, target, run) : 0.0f;
}

// An element's colour wins over the critical colour, so a critical fire hit stays in the fire
// colour and only physics shows kTextCrit.
engine::Color TextColour(bool isCrit, eGameHarmType element) {
    switch (element) {
        case eGameHarmType::Light:
            return GameTool_Battle::kTextLight;
        case eGameHarmType::Ice:
            return GameTool_Battle::kTextIce;
        case eGameHarmType::Fire:
            return GameTool_Battle::kTextFire;
        case eGameHarmType::physics:
            break;
    }
    return isCrit ? GameTool_Battle::kTextCrit : GameTool_Battle::kTextWhite;
}

// Lowers the hit points by `damage` (never below 0) and plays the hit reaction; true when the
// enemy is now at 0.
bool Wound(EnemyUnit& enemy, int damage) {
    // The floor makes the test for exactly 0 below enough to detect a kill.
    enemy.mHp = Mathf::Max(0, enemy.mHp - damage);
    enemy.UpdateAll();
    if (enemy.mResRoot) enemy.mResRoot->beHit();
    return enemy.mHp == 0;
}

// Goes out through the global EventInterface, not the vessel's pipe, and carries the shared
// pointer to the enemy.
void RaiseDeath(const std::shared_ptr<EnemyUnit>& enemy) {
    Event_Game_EmtDeadEvent dead{enemy};
    EventInterface::BroadCastEvent(dead);
}

engine::Vector3 ObjectPos(const EnemyUnit& enemy) {
    return enemy.mResRoot ? enemy.mResRoot->transform()->position() : engine::Vector3();
}

engine::Vector3 HpPos(const EnemyUnit& enemy) {
    return enemy.mResRoot ? enemy.mResRoot->GetHpPos() : engine::Vector3();
}

}  // namespace

// Physics gives 0 because armour, not a resistance, defends against it.
int GameTool_Battle::ElementResistance(const EnemyUnit& enemy, eGameHarmType element) {
    switch (element) {
        case eGameHarmType::Fire:
            return enemy.mResiFire;
        case eGameHarmType::Ice:
            return enemy.mResiIce;
        case eGameHarmType::Light:
            return enemy.mResiLight;
        case eGameHarmType::physics:
            break;
    }
    return 0;
}

// Null means that no attack took place: the target was refused, the vessel is missing or ended, or
// its data is absent. A miss still returns a result, with isHit false.
std::shared_ptr<AssailantDamageResult> GameTool_Battle::ExcuteAtkHandler(
    const std::shared_ptr<EnemyUnit>& _target, AssailantAtkRun& _aatkrun) {
    if (RefuseDead(_target, "ExcuteAtkHandler")) return nullptr;
    const std::shared_ptr<Assailantvessel> vessel = _aatkrun.vessel();
    if (!vessel || vessel->IsEnded()) return nullptr;
    const std::shared_ptr<AssailantPipe> pipe = vessel->pipe();
    const AssailantDycProperty* tray = vessel->GetTrayProperty();
    const AssailantDycProperty* cell = vessel->GetCellProperty();
    if (!pipe || !tray || !cell) {
        Ex::logError("GameTool_Battle: ExcuteAtkHandler for " + vessel->CellName() +
                     ", which has no tray or run data; nothing happens");
        return nullptr;
    }
    EnemyUnit& e = *_target;
    // The run must already be owned by a shared_ptr for this to work.
    const std::shared_ptr<AssailantAtkRun> run = _aatkrun.shared_from_this();

    // The result is linked to run, target and vessel before the first event, so listeners can
    // reach it from either side. It stays registered with the vessel even when the attack misses.
    auto result = std::make_shared<AssailantDamageResult>();
    result->mAtkRun = run;
    result->mTargetEnemy = _target;
    _aatkrun.mDmgResult = result;
    vessel->AddAtkResult(result);
    pipe->BroadCastEvent<Event_Battle_BeforeExcuteAtk>(result);

    // The statistics are read after the broadcast, so what its listeners change in them counts for
    // this hit.
    const float hitChance =
        DamageFormula::HitChance(*tray, *cell, vessel->mDycProperty, e.mAvoidanceValue) +
        Hooked(_aatkrun.SubHandler_HitRateAdd, *result, e, _aatkrun);
    // A miss ends here: the critical is not rolled, the later hooks are not called and no hit
    // event is raised.
    if (!ToolCore::GetRandomHit(1.0f, hitChance)) {
        result->isHit = false;
        CreateFlyHurt(false, 0, ObjectPos(e), false, kTextWhite);
        return result;
    }
    const float critChance = DamageFormula::CritChance(*tray, *cell) +
                             Hooked(_aatkrun.SubHandler_CritRateAdd, *result, e, _aatkrun);
    const bool isCrit = ToolCore::GetRandomHit(1.0f, critChance);

    const eGameHarmType element = vessel->GetHarmType();
    // The hook joins the rate before BaseDamage floors it. A rate of −0.3 with a hook of 0.2 is
    // still negative and adds nothing.
    const float rate = DamageFormula::ElementRate(*tray, *cell, element) +
                       Hooked(_aatkrun.SubHandler_BaseInJureAddRate, *result, e, _aatkrun);
    const int attack = DamageFormula::Attack(vessel->mSigRateAtk, vessel->GetWeaponAtkValue());
    int base = DamageFormula::BaseDamage(rate, attack);
    // Flat damage from the hook enters before the final multiplier and is therefore scaled by it.
    if (_aatkrun.SubHandler_BaseInJureAddValue) {
        base += Mathf::TruncToInt(_aatkrun.SubHandler_BaseInJureAddValue(*result, e, _aatkrun));
    }

    // Listeners add their flat damage to _result, which is read back after the broadcast. With
    // base 50, 10.7 added and a final bonus of 0.5, the damage is 60 × 1.5 = 90.
    Event_Battle_DMGADD added{run, 0.0f};
    pipe->BroadCastEvent(added);
    int damage = DamageFormula::MultipliedDamage(*tray, *cell, base, added._result);

    bool isWeak = false;
    // Physics is reduced through armour, the other elements through their resistance; only the
    // latter can mark the hit as weak.
    if (element == eGameHarmType::physics) {
        damage = DamageFormula::PhysicsDefence(*tray, *cell, e.mArmorValue, damage);
    } else {
        damage = DamageFormula::ElementDefence(ElementResistance(e, element), damage, isWeak);
    }
    // The critical multiplies what defence let through, and its hook is asked only for a critical
    // hit.
    if (isCrit) {
        damage = DamageFormula::CriticalDamage(
            *tray, *cell, Hooked(_aatkrun.SubHandler_CritDmgAdd, *result, e, _aatkrun), damage);
    }
    // Resistance above 100 makes the damage negative, which would raise the hit points in Wound
    // without this floor.
    const int final = Mathf::Max(0, damage);
    const bool killed = Wound(e, final);
    CreateFlyHurt(true, final, HpPos(e), isCrit, TextColour(isCrit, element));

    // Records the full damage, not the hit points lost: a hit of 40 on an enemy with 10 left
    // stores and shows 40.
    result->mFinalDamage = final;
    result->isHit = true;
    result->isCrit = isCrit;
    result->isWeak = isWeak;
    // The result is complete before this event, and hit listeners run before the death is
    // announced.
    pipe->BroadCastEvent<Event_Battle_Skill_HitEmy>(run);
    if (killed) RaiseDeath(_target);
    return result;
}

// There is no vessel, run or result here, so no hooks, criticals or pipe events apply.
void GameTool_Battle::ExcuteEnemyAtkHandler(const std::shared_ptr<EnemyUnit>& _target, float _atk) {
    if (RefuseDead(_target, "ExcuteEnemyAtkHandler")) return;
    EnemyUnit& e = *_target;
    if (!ToolCore::GetRandomHit(1.0f, DamageFormula::AvoidanceHitChance(e.mAvoidanceValue))) {
        CreateFlyHurt(false, 0, ObjectPos(e), false, kTextWhite);
        return;
    }
    const int damage = DamageFormula::BlastDamage(e.mArmorValue, _atk);
    const bool killed = Wound(e, damage);
    CreateFlyHurt(true, damage, HpPos(e), false, kTextWhite);
    if (killed) RaiseDeath(_target);
}

void GameTool_Battle::RecoverHandler(const std::shared_ptr<EnemyUnit>& _target, float _value) {
    if (RefuseDead(_target, "RecoverHandler")) return;
    EnemyUnit& e = *_target;
    // _value is a fraction of the maximum: 0.25 of 90 heals 22.
    const int heal = Mathf::TruncToInt(static_cast<float>(e.mMaxHp) * _value);
    e.mHp = Mathf::Clamp(e.mHp + heal, 0, e.mMaxHp);
    e.UpdateAll();
    // Shows the whole heal even when the maximum cut it short: 22 on an enemy at 80 of 90 shows 22
    // and restores 10.
    CreateFlyRecover(heal, HpPos(e), kTextHeal);
}

// The rate depends on the skill's definition alone; the save does not change it.
float GameTool_Battle::GetSkillSingleAtkRate(const LR_SkillCell& _skill,
                                             const BagSkillSaveStruct* /*_save*/) {
    return _skill._singleAtk;
}

float GameTool_Battle::GetSkillSingleAtkRate(float _base, float /*_add*/) {
    return _base;
}

int GameTool_Battle::GetTotalLevelIndex(int /*_section*/, int _level) {
    return _level;
}
