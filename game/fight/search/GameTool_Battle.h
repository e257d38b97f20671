#pragma once
// The fight's battle helpers: weapon target search and board directions.
//
// Target search. Every weapon definition lists its search modes (`_SearchSys`); the weapon
// record's `_searchIndex`, clamped into the list, picks the mode in force, and the weapon of an
// attack chain decides the mode for every vessel of that chain. An empty list has no mode: the
// weapon finds no target.
//
// Board directions (x is the column, y the row; Left is x - 1, Up is y - 1):
//   GetEnemyDirect(from, to)          Right/Left when the columns differ (the column decides
//                                     first, so a diagonal gives Left or Right), else Down/Up,
//                                     and Left for the same cell
//   GetRandomDirect(pos, w, h)        one of Right, Left, Down, Up (collected in that order, those
//                                     that stay inside w x h), drawn with Random::Range(0, count);
//                                     Mid without a candidate (a 1 x 1 board), without a draw
//   GetPosFromDirect(pos, direct)     the neighbour in that direction, maybe off the board (the
//                                     caller checks); Mid and unknown values give pos itself

#include "framework/core/values/Vector2I.h"
#include "framework/utils/tool/eDirectionType.h"

struct BagWeaponSaveStruct;
class LR_SearchSys;
class LR_WeaponCell;

struct GameTool_Battle {
    // ---- Target search --------------------------------------------------------------------

    // The search mode in force for this weapon record: `_SearchSys` at `_searchIndex` clamped
    // into 0 .. count - 1; none when the definition lists no mode or that entry is empty.
    static LR_SearchSys* GetSearchSys(const LR_WeaponCell& weapon, const BagWeaponSaveStruct& save);

    // ---- Board directions -----------------------------------------------------------------

    static eDirectionType GetEnemyDirect(Vector2I _from, Vector2I _to);
    static eDirectionType GetRandomDirect(Vector2I _pos, int _width, int _height);
    static Vector2I GetPosFromDirect(Vector2I _pos, eDirectionType _direct);
};
