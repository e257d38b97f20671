#pragma once
// Draws the mesh of the MeshFilter on the same object, sub-mesh i with material i (the last
// material when there are fewer). Vertex colour = mesh colour (white without) × material
// "_Color"; the "lit-fog" shader adds the scene's lights and fog (DrawList.h). Triangles facing
// away from the camera are not drawn; the others are drawn back to front.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    // Empty at the object's position without a mesh.
    Bounds bounds() const override;
    void AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const override;

private:
    friend class GameObject;
    MeshRenderer() = default;
    friend class ReflectAccess;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (), (), ())
};

}  // namespace engine
