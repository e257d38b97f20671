// The weapon target search of the battle helpers.

#include <algorithm>

#include "framework/utils/ex/Ex_ArrayList.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/LR_SearchSys.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/fight/attack/pipe/AssailantPipe.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/board/GameTool_Battle.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/machine/ChaGridRunCache.h"

LR_SearchSys* GameTool_Battle::GetSearchSys(const LR_WeaponCell& weapon,
                                            const BagWeaponSaveStruct& save) {
    const int count = static_cast<int>(weapon._SearchSys.size());
    // Must come before the clamp, whose upper bound would be -1 and thus below its lower bound.
    if (count == 0) return nullptr;
    // A saved index that no longer fits the weapon is pulled to the nearest mode: with 3 modes, 5
    // becomes 2 and -1 becomes 0.
    const int index = std::clamp(save._searchIndex, 0, count - 1);
    return weapon._SearchSys[static_cast<std::size_t>(index)].get();
}

namespace {

const uiFightEnemyZone* FightBoard() {
    const MHHookFightSystem* fight = MHHookFightSystem::instance();
    return fight ? fight->mEnemyZone.get() : nullptr;
}

}  // namespace

// The mode comes from the weapon at the head of the vessel's pipe, not from the vessel's own cell,
// so the vessels of one pipe share one search. A missing link on the way gives null, which the
// searches below treat as no targets.
LR_SearchSys* GameTool_Battle::GetVesselSearchSys(const std::shared_ptr<Assailantvessel>& _vessel) {
    const std::shared_ptr<AssailantPipe> pipe = _vessel ? _vessel->pipe() : nullptr;
    const ChaGridRunCache* weapon =
        pipe && pipe->mWeaponves ? pipe->mWeaponves->runData() : nullptr;
    if (!weapon || !weapon->mLRWeaponCell) return nullptr;
    // A weapon whose record has left the bag searches by its first mode.
    const BagWeaponSaveStruct* save = weapon->weapionSave();
    // The default record may be a temporary, since the returned pointer leads into the weapon's
    // definition and not into the record.
    return GetSearchSys(*weapon->mLRWeaponCell, save ? *save : BagWeaponSaveStruct{});
}

ZoneGridList GameTool_Battle::GetWeaponSearchZoneGrid(
    const std::shared_ptr<Assailantvessel>& _vessel) {
    const uiFightEnemyZone* zone = FightBoard();
    return zone ? GetSearchZoneGrid(*zone, GetVesselSearchSys(_vessel)) : ZoneGridList{};
}

// Found enemies are appended and the lists are not cleared first, so a caller that reuses its
// lists must empty them. Without a board they stay as they were.
void GameTool_Battle::GetWeaponSearchTarget(const std::shared_ptr<Assailantvessel>& _vessel,
                                            EnemyUnits& _live, EnemyUnits& _dead) {
    if (const uiFightEnemyZone* zone = FightBoard())
        GetSearchTarget(*zone, GetVesselSearchSys(_vessel), _live, _dead);
}

EnemyUnits GameTool_Battle::GetWeaponSearchAliveTarget(
    const std::shared_ptr<Assailantvessel>& _vessel) {
    // The dead are collected only because the shared search asks for a list, and are dropped here.
    EnemyUnits live, dead;
    GetWeaponSearchTarget(_vessel, live, dead);
    return live;
}

// Reads mDynamicRange whatever the search mode is. Positions for which the board has no cell are
// skipped, so the result can be shorter than the range, and its indices need not match those of
// the range.
ZoneGridList GameTool_Battle::GetSearchZoneGrid(const uiFightEnemyZone& zone,
                                                const LR_SearchSys* _search) {
    ZoneGridList cells;
    if (!_search) return cells;
    for (Vector2I pos : _search->mDynamicRange) {
        if (auto cell = zone.GetZoneGrid(pos)) cells.push_back(std::move(cell));
    }
    return cells;
}

// A fixed range is the one mode that can fill _dead; the dynamic modes choose among the living and
// leave that list untouched.
void GameTool_Battle::GetSearchTarget(const uiFightEnemyZone& zone, const LR_SearchSys* _search,
                                      EnemyUnits& _live, EnemyUnits& _dead) {
    if (!_search) return;
    if (_search->_searchMode == SearchMode::fixedrange) {
        SearchHandle_dynamic_fixedrange(zone, *_search, _live, _dead);
        return;
    }
    switch (_search->_sdynamicType) {
        case SearchdynamicType::Left_f:
            SearchHandle_dynamic_left(zone, _live);
            break;
        case SearchdynamicType::Right_f:
            SearchHandle_dynamic_Right(zone, _live);
            break;
        case SearchdynamicType::Up_f:
            SearchHandle_dynamic_Up(zone, _live);
            break;
        case SearchdynamicType::Down_f:
            SearchHandle_dynamic_Down(zone, _live);
            break;
        case SearchdynamicType::alone:
            SearchHandle_dynamic_Alone(zone, _live);
            break;
        case SearchdynamicType::surround:
            SearchHandle_dynamic_Enclosure(zone, _live);
            break;
        case SearchdynamicType::hp_highest:
            SearchHandle_dynamic_Hphight(zone, _live);
            break;
        case SearchdynamicType::None:
            break;
    }
}

// Keeps the order of the range and removes no duplicates: an enemy found at two listed positions
// is added twice.
void GameTool_Battle::SearchHandle_dynamic_fixedrange(const uiFightEnemyZone& zone,
                                                      const LR_SearchSys& _search,
                                                      EnemyUnits& _live, EnemyUnits& _dead) {
    for (Vector2I pos : _search.mDynamicRange) {
        auto enemy = zone.GetEnemyAtPos(pos);
        if (!enemy) continue;
        (enemy->isAlive() ? _live : _dead).push_back(std::move(enemy));
    }
}

const EnemyUnits& GameTool_Battle::DynamicStart(const uiFightEnemyZone& zone) {
    // Static, so that the reference returned for a finished board stays valid after the call.
    static const EnemyUnits none;
    return zone.IsEmyAllDead() ? none : zone.aliveList();
}

// Finds the outermost occupied line, then picks one enemy on it at random. For columns 4, 1, 3, 1
// and least set, the line moves from 4 to 1 and one of the two enemies in column 1 is added. With
// least unset the line would stay 4 and its single enemy be taken.
void GameTool_Battle::SearchLine(const uiFightEnemyZone& zone, int (*coordinate)(const EnemyUnit&),
                                 bool least, EnemyUnits& _live) {
    const EnemyUnits& alive = DynamicStart(zone);
    if (alive.empty()) return;
    int line = coordinate(*alive.front());
    for (const auto& enemy : alive) {
        const int at = coordinate(*enemy);
        line = least ? std::min(line, at) : std::max(line, at);
    }
    const EnemyUnits inLine = Ex_ArrayList::findAll(
        alive, [&](const std::shared_ptr<EnemyUnit>& enemy) { return coordinate(*enemy) == line; });
    // The line was read from a living enemy, so inLine holds at least one entry and the null
    // fallback is not needed.
    _live.push_back(Ex_ArrayList::randGet(inLine, std::shared_ptr<EnemyUnit>()));
}

namespace {

int Column(const EnemyUnit& enemy) {
    return enemy.mPos.x;
}
int Row(const EnemyUnit& enemy) {
    return enemy.mPos.y;
}

}  // namespace

// Columns grow to the right, so the least one is the leftmost.
void GameTool_Battle::SearchHandle_dynamic_left(const uiFightEnemyZone& zone, EnemyUnits& _live) {
    SearchLine(zone, Column, true, _live);
}

void GameTool_Battle::SearchHandle_dynamic_Right(const uiFightEnemyZone& zone, EnemyUnits& _live) {
    SearchLine(zone, Column, false, _live);
}

// Rows grow downwards, so Up takes the least row and Down the greatest.
void GameTool_Battle::SearchHandle_dynamic_Up(const uiFightEnemyZone& zone, EnemyUnits& _live) {
    SearchLine(zone, Row, true, _live);
}

void GameTool_Battle::SearchHandle_dynamic_Down(const uiFightEnemyZone& zone, EnemyUnits& _live) {
    SearchLine(zone, Row, false, _live);
}

// Adds the whole group, not a single pick. When no enemy stands alone, all the living take their
// place, so a board with living enemies still yields targets.
void GameTool_Battle::SearchHandle_dynamic_Alone(const uiFightEnemyZone& zone, EnemyUnits& _live) {
    const EnemyUnits& alive = DynamicStart(zone);
    if (alive.empty()) return;
    EnemyUnits alone = zone.GetEnemyAlone();
    // Copies the list, so moving entries out in the loop below cannot empty the board's own list.
    if (alone.empty()) alone = alive;
    for (auto& enemy : ToolCore::RandomArrayList(alone)) _live.push_back(std::move(enemy));
}

// One pass keeps the enemies that share the highest roundValue. For values 1, 3, 3, 2 the first is
// kept, then cleared away by the 3, the second 3 joins and the 2 is passed over, so two enemies
// are added.
void GameTool_Battle::SearchHandle_dynamic_Enclosure(const uiFightEnemyZone& zone,
                                                     EnemyUnits& _live) {
    if (DynamicStart(zone).empty()) return;
    // Starting at 0 lets enemies with roundValue 0 match by equality, so if all have 0, all are
    // kept.
    int most = 0;
    EnemyUnits kept;
    for (const EnemyAroundTray& tray : zone.GetEnemyEnclosure()) {
        if (tray.roundValue > most) {
            most = tray.roundValue;
            kept.clear();
            kept.push_back(tray.mEnemy);
        } else if (tray.roundValue == most) {
            kept.push_back(tray.mEnemy);
        }
    }
    _live.insert(_live.end(), kept.begin(), kept.end());
}

// Adds exactly one enemy and draws nothing at random: for mHp 30, 50, 50 it is the second in the
// list.
void GameTool_Battle::SearchHandle_dynamic_Hphight(const uiFightEnemyZone& zone,
                                                   EnemyUnits& _live) {
    const EnemyUnits& alive = DynamicStart(zone);
    if (alive.empty()) return;
    const auto most = std::max_element(
        alive.begin(), alive.end(),
        [](const auto& a, const auto& b) { return a->mHp < b->mHp; });  // the first of equals
    _live.push_back(*most);
}
