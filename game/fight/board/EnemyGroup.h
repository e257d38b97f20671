#pragma once
// The result rows of the board's group queries: a pair or triple of enemies in a line
// (EnemyGroup; _value is left 0 by the board, the weapon abilities use it as a score), and an
// enemy with the number of its eight neighbours that hold a living enemy (EnemyAroundTray).

#include <memory>

#include "game/fight/board/enemy/EnemyUnit.h"

class EnemyGroup {
public:
    EnemyUnits mEmyList;
    int _value = 0;
};

class EnemyAroundTray {
public:
    int roundValue = 0;  // 0 to 8
    std::shared_ptr<EnemyUnit> mEnemy;
};
