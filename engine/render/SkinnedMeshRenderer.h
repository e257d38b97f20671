#pragma once
// A mesh deformed by bones. The engine plays no skinning yet: the renderer keeps its mesh, its
// root bone and the box that the deformed mesh stays within (localBounds, in the root bone's
// space, or the object's without one), which is what its world bounds come from. It draws
// nothing until skinning exists.

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    Mesh* sharedMesh() const { return sharedMesh_.get(); }
    // Also takes the mesh's bounds as localBounds.
    void SetSharedMesh(Mesh* mesh);
    Transform* rootBone() const { return rootBone_.get(); }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }
    const Bounds& localBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }

    Bounds bounds() const override;
    void AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const override;

private:
    friend class GameObject;
    friend class ReflectAccess;
    SkinnedMeshRenderer() = default;

    Ref<Mesh> sharedMesh_;
    Ref<Transform> rootBone_;
    Bounds localBounds_;

    BOOST_DESCRIBE_CLASS(SkinnedMeshRenderer, (Renderer), (), (), ())
};

}  // namespace engine
