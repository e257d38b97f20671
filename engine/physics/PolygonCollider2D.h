#pragma once
// A closed outline in its object's x-y plane, for the 2D side of physics: the points in order,
// the last joined back to the first. A trigger reports overlaps without blocking; nothing here
// queries 2D shapes yet, so the collider is the outline as data, kept for whoever reads it.

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/Component.h"

namespace engine {

class PolygonCollider2D final : public Behaviour {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }
    int pointCount() const { return static_cast<int>(points_.size()); }

private:
    friend class GameObject;
    friend class ReflectAccess;
    PolygonCollider2D() = default;

    bool isTrigger_ = false;
    std::vector<Vector2> points_;

    BOOST_DESCRIBE_CLASS(PolygonCollider2D, (Behaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<PolygonCollider2D>& fields);
};

}  // namespace engine
