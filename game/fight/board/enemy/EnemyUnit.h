#pragma once
// One enemy on the board at run time: its cell, hit points, armour, avoidance, resistances,
// revives left, and the objects that show it (its LREnemy object and its heart display). The
// board (uiFightEnemyZone) makes it from a map unit and owns it until the next reset; everyone
// else holds it weakly (std::weak_ptr), and its objects through Refs.
//
// Life: alive (mHp > 0) → dead (mHp = 0; EnemyDead plays the death and, with revives left,
// starts the revive) → truly dead, or back alive at full hit points with one revive less
// (EnemyRevive). While a revive is pending the enemy is neither alive nor truly dead. Once its
// object is gone (the board was reset, the scene went) it counts as truly dead and never alive.
//
// The revive (Revive_Execute, a fight routine: hookFightSysProcess.StartFightCoroutine, so that a
// break stops it) takes max(2.5 s, t) of scaled time from the
// death, t the length of the come-out clip "dh_rc" (0 without an animator or without the clip):
// it waits max(2.5 - t, 0) s, sends the remains off ("dh_tc"), shows the picture again and plays
// the come-out clip, waits t s, then has the board book the revive (uiFightEnemyZone.EmyRevive,
// which calls EnemyRevive). It holds the enemy weakly: a reset or a stop ends it quietly.
//
// Facing (SetRotate): the picture is turned by (pitch by row, yaw by column, 0) degrees, so that
// the board's enemies look at the machine below it; a row or column outside the table gives 0.
//
//   board  yaw by column 0..5              pitch by row 0..5
//   6×6    -25, -15, -5, 5, 15, 25         -11, -5, 0, 0, 5, 11
//   5×5    -25, -15, 0, 15, 25             -11, -8, 0, 8, 11

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/values/Vector2I.h"

class BattleZoneGrid;
class ESA_Base;
class LREnemy;
class uiFightEnemyZone;

class EnemyUnit : public std::enable_shared_from_this<EnemyUnit> {
public:
    EnemyUnit() = default;
    // Known by identity: the board's lists, its cell and the dead event name this very object.
    EnemyUnit(const EnemyUnit&) = delete;
    EnemyUnit& operator=(const EnemyUnit&) = delete;

    Vector2I mPos;
    engine::Ref<LREnemy> mResRoot;
    int mMaxHp = 0;
    int mHp = 0;  // never below 0: the damage model clamps it
    int mArmorValue = 0;
    int mAvoidanceValue = 0;
    int mResiFire = 0;  // percent; below 0 a weakness
    int mResiIce = 0;
    int mResiLight = 0;
    std::weak_ptr<BattleZoneGrid> mZoneGrid;
    // The heart display above the enemy (the object of the "Prefab/Utils/EmyHeartHp" copy).
    engine::Ref<engine::GameObject> mHpBar;
    // The board that made the enemy, where its revive is booked.
    engine::Ref<uiFightEnemyZone> mZone;
    // The running enemy skill (made by the kind's LREnemy.mSkill when fighting begins), or none.
    engine::Ref<ESA_Base> mEnemySkillAb;

    // Seconds from a death to its revive, whatever the come-out clip.
    static constexpr float kReviveTime = 2.5f;

    int ReviveCount() const { return _reviveCount; }
    void SetReviveCount(int count) { _reviveCount = count; }

    // The object exists and mHp > 0.
    bool isAlive() const;
    // The object is gone, or mHp ≤ 0 with no revive left.
    bool isTrueDead() const;

    int HpValue() const { return mHp; }
    // mHp / mMaxHp; 0 for an enemy without hit points (mMaxHp ≤ 0).
    float HpRate() const;
    int ArmorValue() const { return mArmorValue; }
    int ResiFire() const { return mResiFire; }
    int ResiIce() const { return mResiIce; }
    int ResiLight() const { return mResiLight; }

    // The heart display at the hit points (UpdateAll), then the come-out sound.
    void Init();
    // The heart display shows mHp / mMaxHp (EmyHeartHp::SetHpbarValue); the damage model calls
    // it after every change of mHp.
    void UpdateAll();
    // Fighting begins: the kind's skill is made (InitEnemySkill), then started.
    void StartToFight();
    // The kind's skill definition (LREnemy.mSkill), when there is one, makes the skill.
    void InitEnemySkill();
    // Keeps the made skill and initialises it with this enemy.
    void AddESA(ESA_Base* _esa);
    // Turns the picture (LREnemy.mRenderObj) by the angles of its cell on a 6×6 or 5×5 board.
    void SetRotate(bool _is66);
    // The (pitch, yaw, 0) angles of a cell, in degrees.
    static engine::Vector3 FacingAngles(Vector2I _pos, bool _is66);

    // The death: the dead state and remains (LREnemy.PlayDead), the heart display hidden, the
    // skill told (UnitDead), and, with revives left, the revive routine started.
    void EnemyDead();
    // Back to life: one revive less, full hit points, the heart display shown, the skill told
    // (UnitRervive), the display refreshed and the come-out sound.
    void EnemyRevive();
    // The revive routine (above).
    static engine::Routine Revive_Execute(std::weak_ptr<EnemyUnit> _enemy);
    // The length of the come-out clip, 0 without an animator or without the clip.
    float ComeOutLength() const;

    // Destroys the enemy object and the heart display object, each when it still exists.
    void Destory();

private:
    int _reviveCount = 0;
};

// The board's lists of enemies, in their order.
using EnemyUnits = std::vector<std::shared_ptr<EnemyUnit>>;
