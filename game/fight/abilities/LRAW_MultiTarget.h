#pragma once
// The weapon abilities that strike several cells a firing. Like the single-target ones they act
// in the weapon vessel's TriggerOnce (every enemy truly dead: nothing) and file their hits only
// when the strike arrives. k = GameTool_Vals::GenAppendCount(record _appendpb) + a base.
//
// List weapons: one strike per listed cell (LRA_WeaponBase's list forms); at each arrival the
// cell's first enemy, when alive, takes one ARW_DefultNoTrack (an empty cell or a dead enemy
// nothing; the weapon vessel then stays undone until its pipe's grace or the board's end).
//   LRAW_global2DifTarget    the first min(|S|, k) of the search list S, base 2
//   LRAW_global3DifTarget    the same, base the definition's _baseHits
//   LRAW_globalOneMoreRound  per enemy of a shuffled live list a group (centre, its living
//                            neighbours), sorted by neighbours (most first); the first group's
//                            centre n = GenAppendCount + 1 times, then one random neighbour
//   LRAW_ShootToZone         k = GenAppendCount + _baseHits cells: those of a shuffle of the
//                            search's live enemies, then of its dead ones, then a shuffle of the
//                            range cells not chosen yet (FillEnemyUnit)
// Line weapons: the line is a random one of the best-scoring groups of the member's line query
// over the live list (score 5 x living members), or one random live enemy when there is no
// group; the weapon flies to the mean of the members' hit points at height 0 (none: a random
// search range cell at height 0); at the arrival the definition's _standbyEft plays there and
// each member takes one rule of the member's class.
//   LRAW_nextTo2Horiz (GetEnemyHorizonFor2, ARW_nextTo2Horiz), LRAW_nextTo2Vertical,
//   LRAW_nextTo3Horiz, LRAW_nextTo3Vertical (likewise)

#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "game/fight/abilities/LRA_WeaponBase.h"
#include "game/fight/board/EnemyGroup.h"

class AR_WeaponBase;
class uiFightEnemyZone;

// The list weapons: the cells a firing strikes.
class LRAW_CellsWeapon : public LRA_WeaponBase {
public:
    void TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                     const std::shared_ptr<AssailantAtkRun>& _fromAtk) override;

    BOOST_DESCRIBE_CLASS(LRAW_CellsWeapon, (LRA_WeaponBase), (), (), ())

protected:
    // Starts the member's list form with the per-cell hit (or nothing).
    virtual void Fire(const std::shared_ptr<Assailantvessel>& _vessel, const uiFightEnemyZone& zone,
                      MulWeaponHitCall hit) = 0;
};

#define CF_LRAW_CELLS(Name, ...)                                                                 \
    class Name : public LRAW_CellsWeapon {                                                       \
    public:                                                                                      \
        __VA_ARGS__                                                                              \
        BOOST_DESCRIBE_CLASS(Name, (LRAW_CellsWeapon), (), (), ())                               \
                                                                                                 \
    protected:                                                                                   \
        void Fire(const std::shared_ptr<Assailantvessel>& _vessel, const uiFightEnemyZone& zone, \
                  MulWeaponHitCall hit) override;                                                \
    };
CF_LRAW_CELLS(LRAW_global2DifTarget)
CF_LRAW_CELLS(LRAW_global3DifTarget)
CF_LRAW_CELLS(
    LRAW_globalOneMoreRound, struct fsortGroup {
        std::shared_ptr<EnemyUnit> mMidEnemy;
        EnemyUnits mEmyList;
    };)
CF_LRAW_CELLS(LRAW_ShootToZone, static void FillEnemyUnit(const EnemyUnits& _from,
                                                          ZoneGridList& _bat, int _maxCount);)
#undef CF_LRAW_CELLS

// The line weapons.
class LRAW_LineWeapon : public LRA_WeaponBase {
public:
    void TriggerOnce(const std::shared_ptr<Assailantvessel>& _vessel,
                     const std::shared_ptr<AssailantAtkRun>& _fromAtk) override;

    // The live list's line: a random best group's members, else one random live enemy.
    EnemyUnits GetCanUseEnemyList(const uiFightEnemyZone& zone) const;
    static std::vector<EnemyGroup> FilterEnemyGroup(const std::vector<EnemyGroup>& groups);
    static EnemyUnits GetRandomOne(const EnemyUnits& list);

    BOOST_DESCRIBE_CLASS(LRAW_LineWeapon, (LRA_WeaponBase), (), (), ())

protected:
    virtual std::vector<EnemyGroup> Lines(const uiFightEnemyZone& zone,
                                          const EnemyUnits& live) const = 0;
    virtual std::shared_ptr<AR_WeaponBase> MakeRule() const = 0;
};

#define CF_LRAW_LINE(Name)                                                    \
    class Name : public LRAW_LineWeapon {                                     \
    public:                                                                   \
        BOOST_DESCRIBE_CLASS(Name, (LRAW_LineWeapon), (), (), ())             \
                                                                              \
    protected:                                                                \
        std::vector<EnemyGroup> Lines(const uiFightEnemyZone& zone,           \
                                      const EnemyUnits& live) const override; \
        std::shared_ptr<AR_WeaponBase> MakeRule() const override;             \
    };
CF_LRAW_LINE(LRAW_nextTo2Horiz)
CF_LRAW_LINE(LRAW_nextTo2Vertical)
CF_LRAW_LINE(LRAW_nextTo3Horiz)
CF_LRAW_LINE(LRAW_nextTo3Vertical)
#undef CF_LRAW_LINE
