#pragma once
// The fight's battle helpers: weapon target search and board directions.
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

#include "framework/core/values/Vector2I.h"
#include "framework/utils/tool/eDirectionType.h"
#include "game/fight/board/BattleZoneGrid.h"
#include "game/fight/enemy/EnemyUnit.h"

struct BagWeaponSaveStruct;
class LR_SearchSys;
class LR_WeaponCell;
class uiFightEnemyZone;

struct GameTool_Battle {
    // ---- Target search --------------------------------------------------------------------

    // The search mode in force for this weapon record: `_SearchSys` at `_searchIndex` clamped
    // into 0 .. count - 1; none when the definition lists no mode or that entry is empty.
    static LR_SearchSys* GetSearchSys(const LR_WeaponCell& weapon, const BagWeaponSaveStruct& save);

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

private:
    // The alive list when a dynamic mode may search it; empty when the board is all dead.
    static const EnemyUnits& DynamicStart(const uiFightEnemyZone& zone);
    // One enemy drawn from those whose `coordinate` is the least (`least`) or the greatest.
    static void SearchLine(const uiFightEnemyZone& zone, int (*coordinate)(const EnemyUnit&),
                           bool least, EnemyUnits& _live);
};
