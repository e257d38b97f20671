#pragma once
// The fight's battle helpers: weapon target search, board directions, and the hit resolution
// of an attack pipe with an enemy's blast and heal (damage/GameTool_BattleHit.cpp).
//
//   std::shared_ptr<AssailantDamageResult> r = GameTool_Battle::ExcuteAtkHandler(enemy, run);
//
// Target search. Every weapon definition lists its search modes (`_SearchSys`); the weapon
// record's `_searchIndex`, clamped into the list, picks the mode in force, and the weapon of an
// attack chain decides the mode for every vessel of that chain. An empty list has no mode: the
// weapon finds nothing. A fixed range looks at its cells in range order; a dynamic mode starts
// from the board's alive list and finds nothing on a board whose enemies are all dead:
//
//   mode         appended to the live list
//   fixedrange   per cell of mDynamicRange, in order, the first enemy standing there: alive to
//                the live list, dead to the dead list (an empty or off-board cell adds nothing)
//   Left_f       one enemy drawn from those of the least column       (Random::Range(0, count))
//   Right_f      one drawn from those of the greatest column
//   Up_f         one drawn from those of the top row (least y)
//   Down_f       one drawn from those of the bottom row (greatest y)
//   alone        the enemies without a living neighbour, or every alive enemy when there is
//                none such, all of them shuffled (ToolCore::RandomArrayList)
//   surround     the enemies with the most living neighbours, in alive-list order (every alive
//                enemy when no one has a neighbour)
//   hp_highest   the enemy with the most hit points; of equals the first in alive-list order
//   None         nothing
// The candidates of a line are taken in alive-list order, so a scripted draw names the same
// enemy on every build.
//
// Board directions (x is the column, y the row; Left is x - 1, Up is y - 1):
//   GetEnemyDirect(from, to)          Right/Left when the columns differ (the column decides
//                                     first, so a diagonal gives Left or Right), else Down/Up,
//                                     and Left for the same cell; the enemy form compares mPos
//   GetRandomDirect(pos, w, h)        one of Right, Left, Down, Up (collected in that order, those
//                                     that stay inside w x h), drawn with Random::Range(0, count);
//                                     Mid without a candidate (a 1 x 1 board), without a draw
//   GetPosFromDirect(pos, direct)     the neighbour in that direction, maybe off the board (the
//                                     caller checks); Mid and unknown values give pos itself
//
// Hit resolution. ExcuteAtkHandler, for enemy e and run R of vessel v, in this order:
//    1. the result (R's mDmgResult, and v's results)
//    2. Event_Battle_BeforeExcuteAtk on the pipe's bus (a listener's layers count for this hit)
//    3. hit: p = T.hit + G.hit + V.hit + (1 − av ÷ (av + 50)) + H.HitRateAdd; draw; a miss
//       shows the miss text and returns (no further event, hit points unchanged)
//    4. critical: c = T.crit + 0.05 + G.crit + H.CritRateAdd; draw
//    5. element rate r = T.rate + G.rate + H.BaseInJureAddRate
//    6. a = int(v.mSigRateAtk × W), W the weapon run cache's mWeaponAtkValue
//    7. b = int((max(0, r) + 1) × a) + int(H.BaseInJureAddValue) when that hook is set
//    8. Event_Battle_DMGADD (the step's own record): X = its _result after the listeners
//    9. d = int((T.final + G.final + 1) × (b + int(X)))
//   10. physics: int((1 − clamp01(arm ÷ (arm + 50) × max(1 − (T.dec + G.dec), 0))) × d);
//       Fire, Ice, Light: d − int(res × 0.01 × d), weak when res × 0.01 < 0
//   11. critical: int(damage × (T.critDmg + 1.5 + G.critDmg + H.CritDmgAdd))
//   12. final = max(0, damage); e's hit points lowered, never below 0; e's hit reaction
//   13. the number in white, red when critical, then by element: Light (1, 235/255, 4/255),
//       Ice (0, 0, 1), Fire (1, 0.5, 0)
//   14. the result filled; 15. Event_Battle_Skill_HitEmy; 16. at 0 hit points,
//       Event_Game_EmtDeadEvent on the game stage's bus, once
// T, G, V: the statistics of the pipe's tray, the cell's run cache and the vessel; H: the run's
// hooks (0 when empty). Single precision, truncation toward zero (DamageFormula.h). The draws
// of the game's generator come in this order: hit, critical; a miss draws the hit only. The
// number's position jitter comes from the presentation generator (engine/core/Random.h).
//
// Refusals: a target that is not alive (a death is raised once per kill) writes
//   "GameTool_Battle: <operation> on an enemy that is not alive; nothing happens"
// and raises nothing; a hit of a vessel that has ended, or is gone, does nothing (the hits of
// routines that outlive their pipe).

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "framework/core/values/Vector2I.h"
#include "framework/utils/tool/eDirectionType.h"
#include "game/data/defs/eGameHarmType.h"
#include "game/fight/board/BattleZoneGrid.h"
#include "game/fight/board/enemy/EnemyUnit.h"

struct BagWeaponSaveStruct;
class LR_SearchSys;
class LR_WeaponCell;
class uiFightEnemyZone;
class AssailantAtkRun;
class Assailantvessel;
class LR_SkillCell;
struct AssailantDamageResult;
struct BagSkillSaveStruct;

struct GameTool_Battle {
    // ---- Target search --------------------------------------------------------------------

    // The search mode in force for this weapon record: `_SearchSys` at `_searchIndex` clamped
    // into 0 .. count - 1; none when the definition lists no mode or that entry is empty.
    static LR_SearchSys* GetSearchSys(const LR_WeaponCell& weapon, const BagWeaponSaveStruct& save);

    // The search of an attack chain's vessel, weapon vessel or skill vessel alike: the mode in
    // force of the chain's weapon on the fight's board (MHHookFightSystem::mEnemyZone). Nothing
    // without a vessel, a chain, a weapon, a mode or a board.
    static ZoneGridList GetWeaponSearchZoneGrid(const std::shared_ptr<Assailantvessel>& _vessel);
    static void GetWeaponSearchTarget(const std::shared_ptr<Assailantvessel>& _vessel,
                                      EnemyUnits& _live, EnemyUnits& _dead);
    // The live enemies the search finds, in its order.
    static EnemyUnits GetWeaponSearchAliveTarget(const std::shared_ptr<Assailantvessel>& _vessel);
    // The mode in force of the vessel's chain's weapon, or none.
    static LR_SearchSys* GetVesselSearchSys(const std::shared_ptr<Assailantvessel>& _vessel);

    // The cells of the mode's fixed range on the board, in range order, those off the board
    // left out; the mode itself is not consulted. Nothing without a mode.
    static ZoneGridList GetSearchZoneGrid(const uiFightEnemyZone& zone,
                                          const LR_SearchSys* _search);
    // Appends what the mode finds (table above); nothing without a mode.
    static void GetSearchTarget(const uiFightEnemyZone& zone, const LR_SearchSys* _search,
                                EnemyUnits& _live, EnemyUnits& _dead);

    static void SearchHandle_dynamic_fixedrange(const uiFightEnemyZone& zone,
                                                const LR_SearchSys& _search, EnemyUnits& _live,
                                                EnemyUnits& _dead);
    static void SearchHandle_dynamic_left(const uiFightEnemyZone& zone, EnemyUnits& _live);
    static void SearchHandle_dynamic_Right(const uiFightEnemyZone& zone, EnemyUnits& _live);
    static void SearchHandle_dynamic_Up(const uiFightEnemyZone& zone, EnemyUnits& _live);
    static void SearchHandle_dynamic_Down(const uiFightEnemyZone& zone, EnemyUnits& _live);
    static void SearchHandle_dynamic_Alone(const uiFightEnemyZone& zone, EnemyUnits& _live);
    static void SearchHandle_dynamic_Enclosure(const uiFightEnemyZone& zone, EnemyUnits& _live);
    static void SearchHandle_dynamic_Hphight(const uiFightEnemyZone& zone, EnemyUnits& _live);

    // ---- Board directions -----------------------------------------------------------------

    static eDirectionType GetEnemyDirect(const EnemyUnit& _from, const EnemyUnit& _to);
    static eDirectionType GetEnemyDirect(Vector2I _from, Vector2I _to);
    static eDirectionType GetRandomDirect(Vector2I _pos, int _width, int _height);
    static Vector2I GetPosFromDirect(Vector2I _pos, eDirectionType _direct);

    // ---- Hit resolution ---------------------------------------------------------------

    // The colours of the floating numbers.
    static constexpr engine::Color kTextWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kTextCrit{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kTextLight{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr engine::Color kTextIce{0.0f, 0.0f, 1.0f, 1.0f};
    static constexpr engine::Color kTextFire{1.0f, 0.5f, 0.0f, 1.0f};
    static constexpr engine::Color kTextHeal{0.0f, 1.0f, 0.0f, 1.0f};

    // The enemy's resistance to the element (mResiFire, mResiIce, mResiLight); 0 for physics.
    static int ElementResistance(const EnemyUnit& enemy, eGameHarmType element);
    // One hit of a pipe (above); null when refused.
    static std::shared_ptr<AssailantDamageResult> ExcuteAtkHandler(
        const std::shared_ptr<EnemyUnit>& _target, AssailantAtkRun& _aatkrun);
    // One blast hit of an enemy skill: p = 1 − av ÷ (av + 50); damage =
    // int((1 − clamp01(arm ÷ (arm + 50))) × atk); white text; the death event at 0 hit points.
    static void ExcuteEnemyAtkHandler(const std::shared_ptr<EnemyUnit>& _target, float _atk);
    // Heals int(mMaxHp × _value), the hit points clamped to 0..mMaxHp; the green number shows
    // the whole heal.
    static void RecoverHandler(const std::shared_ptr<EnemyUnit>& _target, float _value);

    // The floating numbers at `_pos` moved by a draw in [−0.2, 0.2] along x.
    static void CreateFlyHurt(bool _isHit, int _value, engine::Vector3 _pos, bool _isCrit,
                              engine::Color _color);
    static void CreateFlyRecover(int _value, engine::Vector3 _pos, engine::Color _color);

    // The skill definition's _singleAtk; the save does not change it.
    static float GetSkillSingleAtkRate(const LR_SkillCell& _skill, const BagSkillSaveStruct* _save);
    // `_base`; `_add` does not change it.
    static float GetSkillSingleAtkRate(float _base, float _add);
    // `_level`; `_section` does not change it.
    static int GetTotalLevelIndex(int _section, int _level);

private:
    // The alive list when a dynamic mode may search it; empty when the board is all dead.
    static const EnemyUnits& DynamicStart(const uiFightEnemyZone& zone);
    // One enemy drawn from those whose `coordinate` is the least (`least`) or the greatest.
    static void SearchLine(const uiFightEnemyZone& zone, int (*coordinate)(const EnemyUnit&),
                           bool least, EnemyUnits& _live);
};
