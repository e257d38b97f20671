#pragma once
// Shows a mesh's normals in the editor: one blue gizmo line per vertex, from the vertex (turned
// and moved with the object, not scaled) 25 units along its turned normal.
//
// SetData takes the mesh of the object's MeshFilter, else of its SkinnedMeshRenderer (with
// neither, the mesh it had stays); outside the editor it also destroys the behaviour at the end
// of the frame, since only the editor draws gizmos. The editor draws them after every frame's
// LateUpdate (Application::isEditor; the game never is one): without a mesh the behaviour
// destroys itself at once; a mesh whose normals are fewer or more than its vertices draws nothing.
// The lines go to the engine's debug lines (Debug::DrawLine), for the frame they are drawn in.

#include <boost/describe/class.hpp>

#include "engine/reflect/Reflected.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"

class Editor_NormalCheck : public engine::MonoBehaviour {
public:
    static constexpr float kLineLength = 25.0f;  // world units per unit of normal

    void SetData();
    // The editor's gizmo pass over this behaviour.
    void OnDrawGizmos();

    engine::Ref<engine::MeshFilter> mMeshFileter;
    engine::Ref<engine::Mesh> mShareMesh;

protected:
    void LateUpdate() override;

private:
    BOOST_DESCRIBE_CLASS(Editor_NormalCheck, (engine::MonoBehaviour), (), (), ())
};
