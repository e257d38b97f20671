// The board directions of the battle helpers.

#include <vector>

#include "engine/core/Random.h"
#include "game/fight/board/GameTool_Battle.h"

// Compares board cells only, so it needs neither enemy to be alive.
eDirectionType GameTool_Battle::GetEnemyDirect(const EnemyUnit& _from, const EnemyUnit& _to) {
    return GetEnemyDirect(_from.mPos, _to.mPos);
}

// The horizontal difference wins over the vertical one, whatever their sizes: from (2,2) to (3,5)
// the answer is Right, not Down. Rows grow downwards, so a larger y means Down. Diagonals are not
// returned, and two equal cells give Left.
eDirectionType GameTool_Battle::GetEnemyDirect(Vector2I _from, Vector2I _to) {
    if (_to.x > _from.x) return eDirectionType::Right;
    if (_to.x < _from.x) return eDirectionType::Left;
    if (_to.y > _from.y) return eDirectionType::Down;
    if (_to.y < _from.y) return eDirectionType::Up;
    return eDirectionType::Left;
}

// Draws among the straight neighbours that lie on the board. On a board 3 wide and 1 high, (0,0)
// leaves only Right; on a 1 by 1 board nothing is left and the answer is Mid.
eDirectionType GameTool_Battle::GetRandomDirect(Vector2I _pos, int _width, int _height) {
    std::vector<eDirectionType> candidates;
    if (_pos.x + 1 < _width) candidates.push_back(eDirectionType::Right);
    if (_pos.x - 1 >= 0) candidates.push_back(eDirectionType::Left);
    if (_pos.y + 1 < _height) candidates.push_back(eDirectionType::Down);
    if (_pos.y - 1 >= 0) candidates.push_back(eDirectionType::Up);
    if (candidates.empty()) return eDirectionType::Mid;
    const int count = static_cast<int>(candidates.size());
    // Relies on Range leaving out its upper bound, as count is one past the last index.
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

// Makes one step without checking the board's edges: LeftUp from (0,0) gives (-1,-1), so the
// caller must check the result. Mid stays in place.
Vector2I GameTool_Battle::GetPosFromDirect(Vector2I _pos, eDirectionType _direct) {
    switch (_direct) {
        case eDirectionType::Left:
            return {_pos.x - 1, _pos.y};
        case eDirectionType::Right:
            return {_pos.x + 1, _pos.y};
        case eDirectionType::Up:
            return {_pos.x, _pos.y - 1};
        case eDirectionType::Down:
            return {_pos.x, _pos.y + 1};
        case eDirectionType::LeftUp:
            return {_pos.x - 1, _pos.y - 1};
        case eDirectionType::LeftDown:
            return {_pos.x - 1, _pos.y + 1};
        case eDirectionType::RightUp:
            return {_pos.x + 1, _pos.y - 1};
        case eDirectionType::RightDown:
            return {_pos.x + 1, _pos.y + 1};
        case eDirectionType::Mid:
            break;
    }
    return _pos;
}
