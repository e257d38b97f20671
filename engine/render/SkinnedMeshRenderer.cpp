/*
 * The world box is a stored local box carried through one transform's matrix; the vertices are not
 * consulted.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh) {
    sharedMesh_ = mesh;
    // Clearing the mesh keeps the last box.
    if (mesh) localBounds_ = mesh->bounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform* space = rootBone_ ? rootBone_.get() : transform();
    return TransformBounds(space->localToWorldMatrix(), localBounds_);
}

void SkinnedMeshRenderer::AppendDrawItems(const CameraView&, std::vector<DrawItem>&) const {}

}  // namespace engine

CF_REFLECT(engine::SkinnedMeshRenderer);
