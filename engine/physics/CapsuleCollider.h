#pragma once
// A capsule in its object's space: a segment along one local axis (`direction`: 0 x, 1 y, 2 z)
// through `center`, swept by a sphere of `radius`; `height` is the whole length, caps included
// (a height below twice the radius gives a sphere). Turned and scaled with the transform.

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeOf.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float height() const { return height_; }
    void SetHeight(float height) { height_ = height; }
    int direction() const { return direction_; }
    // An axis other than 0, 1 or 2 is refused with an error line.
    void SetDirection(int direction);

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

private:
    friend class GameObject;
    friend class ReflectAccess;
    CapsuleCollider() = default;

    // The two centres of the caps, in the object's space.
    void Segment(Vector3& low, Vector3& high) const;

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;

    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<CapsuleCollider>& fields);
};

}  // namespace engine
