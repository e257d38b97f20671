#pragma once
// Holds the mesh that the MeshRenderer on the same object draws. As with materials, mesh()
// makes the filter's own copy of the shared mesh on first access (which sharedMesh then
// returns); the filter owns that copy, and giving it another shared mesh frees the copy.

#include <memory>

#include "engine/reflect/Reflected.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class MeshFilter final : public Component {
public:
    Mesh* sharedMesh() const { return own_ ? own_.get() : shared_.get(); }
    void SetSharedMesh(Mesh* mesh);
    // The filter's own copy; null when there is no mesh.
    Mesh* mesh();

private:
    friend class GameObject;
    MeshFilter() = default;
    friend class ReflectAccess;

    BOOST_DESCRIBE_CLASS(MeshFilter, (Component), (), (), ())

    Ref<Mesh> shared_;
    std::unique_ptr<Mesh> own_;
};

}  // namespace engine
