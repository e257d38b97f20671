/*
 * Start creates the tree and sets it growing, and LateUpdate then traces the tree's collider each
 * frame. The tree reference found in Start links the two: while it is null, LateUpdate draws
 * nothing.
 */
#include "app/content_scenes/TreeGrowDriver.h"

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CF_REFLECT(TreeGrowDriver);

using engine::Vector2;
using engine::Vector3;

void TreeGrowDriver::Start() {
    tree_ = GetComponent<DynamicCreateBase>();
    if (!tree_) {
        engine::Debug::LogError("TreeGrowDriver: no DynamicCreateBase on " + gameObject()->name());
        return;
    }
    // Seeding precedes both tree calls, so random draws in either start from the same state. A
    // negative seed wraps: -1 becomes 4294967295.
    engine::Random::InitState(static_cast<std::uint32_t>(seed_));
    tree_->CreateByExiten(height_);
    tree_->StartGrow();
}

void TreeGrowDriver::LateUpdate() {
    // Cleared before the early return, so a frame without an outline reports 0, not the previous
    // count.
    outlineLines_ = 0;
    if (!tree_ || !tree_->mPolygonCollider2D) return;
    const std::vector<Vector2>& points = tree_->mPolygonCollider2D->points();
    const engine::Transform& frame = *transform();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 from = points[i];
        // The modulo closes the outline: with 4 points, i = 3 joins point 3 to point 0.
        const Vector2 to = points[(i + 1) % points.size()];
        engine::Debug::DrawLine(frame.TransformPoint(Vector3(from.x, from.y, 0)),
                                frame.TransformPoint(Vector3(to.x, to.y, 0)),
                                engine::Color::yellow);
        ++outlineLines_;
    }
}

void TreeGrowDriver::DescribeMoreFields(engine::FieldListBuilder<TreeGrowDriver>& fields) {
    fields.Add<&TreeGrowDriver::seed_>("seed");
    fields.Add<&TreeGrowDriver::height_>("height");
}
