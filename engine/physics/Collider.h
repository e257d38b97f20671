#pragma once
// The base of the shapes that physics queries hit. A collider takes part while it is enabled and
// its object is active in the hierarchy; it is hit from outside only (a ray starting inside a
// collider does not hit it). Every collider is on the list of live colliders (LiveList.h), which
// physics queries read.

#include <boost/describe/class.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Ref.h"

namespace engine {

struct RaycastHit;

class Collider : public Behaviour {
public:
    // The shape's world-space box.
    virtual Bounds bounds() const = 0;
    // The nearest hit no farther than maxDistance along the ray, filling `hit`.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;

    ~Collider() override { LiveList<Collider>::Remove(this); }

    PhysicMaterial* sharedMaterial() const { return sharedMaterial_.get(); }
    void SetSharedMaterial(PhysicMaterial* material) { sharedMaterial_ = material; }

protected:
    Collider() { LiveList<Collider>::Add(this); }

private:
    Ref<PhysicMaterial> sharedMaterial_;

    BOOST_DESCRIBE_CLASS(Collider, (Behaviour), (), (), ())
};

}  // namespace engine
