/*
 * Draws the normals of a mesh that SetData looks up once and keeps in mShareMesh. SetData has to
 * run before the first drawing pass, which otherwise finds no mesh and removes the component.
 */
#include "tools/content/meshes/Editor_NormalCheck.h"

#include "engine/core/Application.h"
#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

CF_REFLECT(Editor_NormalCheck);

using engine::Vector3;

void Editor_NormalCheck::SetData() {
    if (!engine::Application::isEditor()) Destroy(this);
    mMeshFileter = GetComponent<engine::MeshFilter>();
    if (mMeshFileter) {
        mShareMesh = mMeshFileter->sharedMesh();
    } else if (const auto* skinned = GetComponent<engine::SkinnedMeshRenderer>()) {
        mShareMesh = skinned->sharedMesh();
    }
}

void Editor_NormalCheck::LateUpdate() {
    if (engine::Application::isEditor()) OnDrawGizmos();
}

void Editor_NormalCheck::OnDrawGizmos() {
    if (!mShareMesh) {
        DestroyImmediate(this);
        return;
    }
    const std::vector<Vector3>& vertices = mShareMesh->vertices();
    const std::vector<Vector3>& normals = mShareMesh->normals();
    // Keeps normals[i] in range below.
    if (normals.size() != vertices.size()) return;
    const engine::Quaternion rotation = transform()->rotation();
    const Vector3 position = transform()->position();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // An unturned object at (0, 2, 0) puts vertex (1, 0, 0) at (1, 2, 0), and an up normal
        // ends its line at (1, 27, 0).
        const Vector3 start = rotation * vertices[i] + position;
        engine::Debug::DrawLine(start, start + rotation * normals[i] * kLineLength,
                                engine::Color::blue);
    }
}
