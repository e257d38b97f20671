#pragma once
// One cell of a board layout, made from its marker when the layout initialises and kept for the
// whole run. The enemies placed on it stay listed, dead ones too, until the board is reset, so
// the enemy of a cell may be a dead one.

#include <memory>

#include "engine/scene/Ref.h"
#include "framework/core/values/Vector2I.h"
#include "game/fight/board/bordPos.h"
#include "game/fight/board/enemy/EnemyUnit.h"

class BattleZoneGrid {
public:
    BattleZoneGrid(Vector2I pos, engine::Ref<bordPos> marker)
        : mPos(pos), mBordPos(std::move(marker)) {}
    BattleZoneGrid(const BattleZoneGrid&) = delete;
    BattleZoneGrid& operator=(const BattleZoneGrid&) = delete;

    Vector2I mPos;
    engine::Ref<bordPos> mBordPos;
    EnemyUnits mEnemyList;

    // The first listed enemy, dead or alive, or null.
    std::shared_ptr<EnemyUnit> GetEnemy() const {
        return mEnemyList.empty() ? nullptr : mEnemyList.front();
    }
    void ClearEmy() { mEnemyList.clear(); }
};

using ZoneGridList = std::vector<std::shared_ptr<BattleZoneGrid>>;
