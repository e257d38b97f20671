#pragma once
// A box in its object's space (center and size, turned and scaled with the transform).

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeOf.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

private:
    friend class GameObject;
    friend class ReflectAccess;
    BoxCollider() = default;

    Vector3 center_;
    Vector3 size_ = Vector3::one;

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<BoxCollider>& fields);
};

}  // namespace engine
