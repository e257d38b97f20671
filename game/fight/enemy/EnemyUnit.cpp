/*
 * Answers an enemy's life state from its hit points, revives and body, and turns its picture by
 * board position. CreateEmeny fills the fields before it calls Init and SetRotate.
 */
#include "game/fight/enemy/EnemyUnit.h"

#include <array>

#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/geometry/ToolGraph.h"
#include "game/fight/enemy/LREnemy.h"

namespace {

struct FacingTable {
    std::array<float, 6> yawByColumn;
    std::array<float, 6> pitchByRow;
    int size;
};

constexpr FacingTable k66Facing{{-25, -15, -5, 5, 15, 25}, {-11, -5, 0, 0, 5, 11}, 6};
// The sixth entries only fill the array; the size of 5 keeps Lookup from reading them.
constexpr FacingTable k55Facing{{-25, -15, 0, 15, 25, 0}, {-11, -8, 0, 8, 11, 0}, 5};

float Lookup(const std::array<float, 6>& angles, int index, int size) {
    return index >= 0 && index < size ? angles[static_cast<std::size_t>(index)] : 0.0f;
}

}  // namespace

bool EnemyUnit::isAlive() const {
    return mResRoot && mHp > 0;
}

// With hit points at 0 and a revive left, an enemy is neither alive nor truly dead.
bool EnemyUnit::isTrueDead() const {
    return !mResRoot || (mHp <= 0 && _reviveCount <= 0);
}

float EnemyUnit::HpRate() const {
    return mMaxHp > 0 ? static_cast<float>(mHp) / static_cast<float>(mMaxHp) : 0.0f;
}

void EnemyUnit::Init() {
    if (mResRoot) mResRoot->PlaySound_ComeOut();
}

// Row gives pitch and column gives yaw: (4,1) is (-5, 15, 0) on 6x6 but (-8, 25, 0) on 5x5.
// Outside the table an angle is 0.
engine::Vector3 EnemyUnit::FacingAngles(Vector2I _pos, bool _is66) {
    const FacingTable& table = _is66 ? k66Facing : k55Facing;
    return {Lookup(table.pitchByRow, _pos.y, table.size),
            Lookup(table.yawByColumn, _pos.x, table.size), 0.0f};
}

void EnemyUnit::SetRotate(bool _is66) {
    if (!mResRoot || !mResRoot->mRenderObj) return;
    ToolGraph::SetLocalRotation(mResRoot->mRenderObj->transform(), FacingAngles(mPos, _is66));
}

void EnemyUnit::EnemyDead() {
    if (mResRoot) mResRoot->PlayDead();
    Ex_GameObject::to(mHpBar, false);
}

void EnemyUnit::Destory() {
    if (mResRoot) Ex_GameObject::safeDestory(mResRoot->gameObject());
    Ex_GameObject::safeDestory(mHpBar);
}
