#pragma once
// The triangles of a mesh as a collider, in its object's space (turned and scaled with the
// transform). A ray hits a triangle from either side. Without a mesh it is hit by nothing and
// its bounds are empty at the object's position. When it wakes without a mesh it takes the one of
// the MeshFilter on its object, if any. The mesh is shared, never owned, and read at every query.

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Ref.h"

namespace engine {

class MeshCollider final : public Collider {
public:
    Mesh* sharedMesh() const { return mesh_.get(); }
    void SetSharedMesh(Mesh* mesh) { mesh_ = mesh; }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;

private:
    friend class GameObject;
    friend class ReflectAccess;
    MeshCollider() = default;
    void NotifyAwake() override;

    Ref<Mesh> mesh_;

    BOOST_DESCRIBE_CLASS(MeshCollider, (Collider), (), (), ())
};

}  // namespace engine
