/*
 * Switches between a shared mesh and a private copy; the copy's release function resets own_, so
 * after Destroy the shared mesh shows again.
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflect/Reflect.h"

namespace engine {

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    if (own_ && own_.get() == mesh) return;
    own_.reset();
    shared_ = mesh;
}

Mesh* MeshFilter::mesh() {
    if (own_) return own_.get();
    if (!shared_) return nullptr;
    own_ = Mesh::CreateCopy(*shared_, true);
    own_->SetRelease([this] { own_.reset(); });
    return own_.get();
}

}  // namespace engine

CF_REFLECT(engine::MeshFilter);
