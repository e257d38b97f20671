// The neighbourhood queries of the enemy board (the table in uiFightEnemyZone.h).

#include <algorithm>

#include "game/fight/board/uiFightEnemyZone.h"

namespace {

// The eight neighbours in reading order, the four straight ones, the four diagonals, the three
// cells of each side.
constexpr Vector2I kUpLeft{-1, -1}, kUp{0, -1}, kUpRight{1, -1}, kLeft{-1, 0}, kRight{1, 0},
    kDownLeft{-1, 1}, kDown{0, 1}, kDownRight{1, 1};

// Does no bounds check, so the result may be negative or past the edge; the cell lookup rejects it
// later. From (2,0), two steps of kDown give (2,2).
Vector2I Offset(Vector2I pos, Vector2I step, int times = 1) {
    return {pos.x + step.x * times, pos.y + step.y * times};
}

}  // namespace

// The centre is not looked at unless an offset names it, and it need not be on the board. For the
// right column of (0,0) the positions are (1,-1), (1,0) and (1,1); the first has no cell, so at
// most two enemies come back.
EnemyUnits uiFightEnemyZone::EnemiesAt(Vector2I _pos, std::initializer_list<Vector2I> offsets,
                                       bool aliveOnly) const {
    EnemyUnits found;
    for (Vector2I offset : offsets) {
        const Vector2I at = Offset(_pos, offset);
        // Null covers both a missing cell and a cell without a fitting enemy. Such positions leave
        // no gap in the list, so an index does not tell the direction; use the enemy's mPos for
        // that.
        if (auto enemy = aliveOnly ? GetliveEnemyAtPos(at) : GetEnemyAtPos(at))
            found.push_back(std::move(enemy));
    }
    return found;
}

// Unlike EnemiesAt it keeps cells that hold no enemy. Entries are never null, which GetEmptyVHFor4
// relies on when it calls into them.
ZoneGridList uiFightEnemyZone::CellsAt(Vector2I _pos,
                                       std::initializer_list<Vector2I> offsets) const {
    ZoneGridList found;
    for (Vector2I offset : offsets) {
        if (auto cell = GetZoneGrid(Offset(_pos, offset))) found.push_back(std::move(cell));
    }
    return found;
}

EnemyUnits uiFightEnemyZone::GetEnemyRoundFor8(Vector2I _pos) const {
    return EnemiesAt(_pos, {kUpLeft, kUp, kUpRight, kLeft, kRight, kDownLeft, kDown, kDownRight},
                     false);
}

EnemyUnits uiFightEnemyZone::GetEnemyRoundFor8Alive(Vector2I _pos) const {
    return EnemiesAt(_pos, {kUpLeft, kUp, kUpRight, kLeft, kRight, kDownLeft, kDown, kDownRight},
                     true);
}

EnemyUnits uiFightEnemyZone::GetEnemyVHFor4(Vector2I _pos) const {
    return EnemiesAt(_pos, {kUp, kLeft, kRight, kDown}, false);
}

EnemyUnits uiFightEnemyZone::GetEnemyObliqueFor4(Vector2I _pos) const {
    return EnemiesAt(_pos, {kUpLeft, kUpRight, kDownLeft, kDownRight}, false);
}

ZoneGridList uiFightEnemyZone::GetEmptyVHFor4(Vector2I _pos) const {
    ZoneGridList empty = GetZoneGridVHFor4(_pos);
    // A dead enemy still on its cell counts as an occupant, so that cell is not empty here.
    std::erase_if(empty, [](const std::shared_ptr<BattleZoneGrid>& cell) {
        return cell->GetEnemy() != nullptr;
    });
    return empty;
}

ZoneGridList uiFightEnemyZone::GetZoneGridVHFor4(Vector2I _pos) const {
    return CellsAt(_pos, {kUp, kLeft, kRight, kDown});
}

ZoneGridList uiFightEnemyZone::GetZoneGridObliqueFor4(Vector2I _pos) const {
    return CellsAt(_pos, {kUpLeft, kUpRight, kDownLeft, kDownRight});
}

EnemyUnits uiFightEnemyZone::GetEnemyRightColumn3(Vector2I _pos) const {
    return EnemiesAt(_pos, {kUpRight, kRight, kDownRight}, false);
}

EnemyUnits uiFightEnemyZone::GetEnemyLeftColumn3(Vector2I _pos) const {
    return EnemiesAt(_pos, {kUpLeft, kLeft, kDownLeft}, false);
}

EnemyUnits uiFightEnemyZone::GetEnemyTopRow3(Vector2I _pos) const {
    return EnemiesAt(_pos, {kUpLeft, kUp, kUpRight}, false);
}

EnemyUnits uiFightEnemyZone::GetEnemyDownRow3(Vector2I _pos) const {
    return EnemiesAt(_pos, {kDownLeft, kDown, kDownRight}, false);
}

// Filters the alive list by position and does not read cells, so a row outside the board just
// gives an empty list.
EnemyUnits uiFightEnemyZone::GetEnemyByRow(int _row) const {
    EnemyUnits found;
    std::copy_if(mAliveEnemyList.begin(), mAliveEnemyList.end(), std::back_inserter(found),
                 [&](const std::shared_ptr<EnemyUnit>& enemy) { return enemy->mPos.y == _row; });
    return found;
}

EnemyUnits uiFightEnemyZone::GetEnemyByColumn(int _column) const {
    EnemyUnits found;
    std::copy_if(mAliveEnemyList.begin(), mAliveEnemyList.end(), std::back_inserter(found),
                 [&](const std::shared_ptr<EnemyUnit>& enemy) { return enemy->mPos.x == _column; });
    return found;
}

// Ranges from 0 to 8; the enemy standing on the position itself is not counted.
int uiFightEnemyZone::LivingNeighbours(Vector2I _pos) const {
    return static_cast<int>(GetEnemyRoundFor8Alive(_pos).size());
}

// Dead neighbours do not matter. With living enemies at (0,0), (1,1) and (3,3), only the last is
// alone, because the first two touch diagonally.
EnemyUnits uiFightEnemyZone::GetEnemyAlone() const {
    EnemyUnits found;
    std::copy_if(mAliveEnemyList.begin(), mAliveEnemyList.end(), std::back_inserter(found),
                 [&](const std::shared_ptr<EnemyUnit>& enemy) {
                     return LivingNeighbours(enemy->mPos) == 0;
                 });
    return found;
}

// Enemies without neighbours get a row too, with a count of 0; two enemies that touch only each
// other both get 1.
std::vector<EnemyAroundTray> uiFightEnemyZone::GetEnemyEnclosure() const {
    std::vector<EnemyAroundTray> rows;
    rows.reserve(mAliveEnemyList.size());
    for (const std::shared_ptr<EnemyUnit>& enemy : mAliveEnemyList)
        rows.push_back({LivingNeighbours(enemy->mPos), enemy});
    return rows;
}

// Each enemy looks one way only, so a pair is not reported again from its other end. Three living
// enemies at y 0, 1 and 2 of a column give [0,1] and [1,2], with the middle one in both.
std::vector<EnemyGroup> uiFightEnemyZone::Pairs(const EnemyUnits* _list, Vector2I step) const {
    std::vector<EnemyGroup> groups;
    // Only a null list means the alive list; an empty list passed in gives no groups.
    for (const std::shared_ptr<EnemyUnit>& enemy : _list ? *_list : mAliveEnemyList) {
        if (auto partner = GetEnemyAtPos(Offset(enemy->mPos, step)))
            groups.push_back({{enemy, std::move(partner)}});
    }
    return groups;
}

// Groups may overlap. Four living enemies in a column first give groups of 3, 3 and 2, and the
// last enemy gives none; the pruning then drops the pair and leaves two triples that share their
// middle enemies.
std::vector<EnemyGroup> uiFightEnemyZone::Triples(const EnemyUnits* _list, Vector2I step) const {
    std::vector<EnemyGroup> groups;
    for (const std::shared_ptr<EnemyUnit>& enemy : _list ? *_list : mAliveEnemyList) {
        auto near = GetEnemyAtPos(Offset(enemy->mPos, step, 1));
        auto far = GetEnemyAtPos(Offset(enemy->mPos, step, 2));
        // An enemy with nobody ahead forms no group, so every group has at least two members.
        if (!near && !far) continue;
        // The order is start, near, far. In a group of two, the second member may be either the
        // near or the far one, so check its position.
        EnemyGroup group{{enemy}};
        if (near) group.mEmyList.push_back(std::move(near));
        if (far) group.mEmyList.push_back(std::move(far));
        groups.push_back(std::move(group));
    }
    const auto sized = [&](auto test) {
        return std::any_of(groups.begin(), groups.end(),
                           [&](const EnemyGroup& group) { return test(group.mEmyList.size()); });
    };
    // Pairs go only when a triple exists to take their place; if all groups are pairs, they all
    // stay.
    if (sized([](std::size_t n) { return n == 3; }) && sized([](std::size_t n) { return n == 2; }))
        std::erase_if(groups, [](const EnemyGroup& group) { return group.mEmyList.size() <= 2; });
    return groups;
}

// Looking down is enough when both enemies are in the list, since the upper one finds the lower.
// For a list with only the lower one, the enemy above is not found.
std::vector<EnemyGroup> uiFightEnemyZone::GetEnemyVerticalFor2(const EnemyUnits* _list) const {
    return Pairs(_list, kDown);
}

std::vector<EnemyGroup> uiFightEnemyZone::GetEnemyHorizonFor2(const EnemyUnits* _list) const {
    return Pairs(_list, kRight);
}

std::vector<EnemyGroup> uiFightEnemyZone::GetEnemyVerticalFor3(const EnemyUnits* _list) const {
    return Triples(_list, kDown);
}

// Steps to the right, so the leftmost enemy comes first in each group.
std::vector<EnemyGroup> uiFightEnemyZone::GetEnemyHorizonFor3(const EnemyUnits* _list) const {
    return Triples(_list, kRight);
}
