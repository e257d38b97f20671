/*
 * Each material slot is spread over two lists: the shared material, and beside it the renderer's
 * own copy if one was made. Reads go through SlotMaterial, which prefers the copy, while
 * material() and materials() create missing copies through OwnCopy. Assigning a shared material
 * drops the slot's copy. Derived renderers start their draw items with StartItem, which fills in
 * the sorting keys, and use TransformBounds for world boxes.
 */
#include "engine/render/Renderer.h"

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/GameObject.h"

namespace engine {

Renderer::~Renderer() = default;

// A refused id leaves the current layer unchanged, unlike SetSortingLayerName, where an unknown
// name moves the renderer to id 0.
void Renderer::SetSortingLayerID(int id) {
    if (!SortingLayer::IsValid(id)) {
        Debug::LogError("Unknown sorting layer id " + std::to_string(id) + " for " + name());
        return;
    }
    sortingLayerID_ = id;
}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

Material* Renderer::SlotMaterial(std::size_t index) const {
    if (index >= sharedMaterials_.size()) return nullptr;
    // The size test must come before the indexing, because ownMaterials_ grows only as far as the
    // highest slot that was ever copied.
    if (index < ownMaterials_.size() && ownMaterials_[index]) return ownMaterials_[index].get();
    return sharedMaterials_[index].get();
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> materials;
    for (std::size_t i = 0; i < sharedMaterials_.size(); ++i) materials.push_back(SlotMaterial(i));
    return materials;
}

void Renderer::SetSharedMaterialAt(std::size_t index, Material* material) {
    // Slots skipped by the growth are null: setting index 2 on an empty renderer leaves 0 and 1
    // without a material.
    if (index >= sharedMaterials_.size()) sharedMaterials_.resize(index + 1);
    if (index < ownMaterials_.size()) {
        // Giving a slot its own copy again keeps the copy.
        if (ownMaterials_[index] && ownMaterials_[index].get() == material) return;
        // The copy is destroyed here, so pointers that material() returned for this slot end. This
        // also happens when the slot is given the very shared material it was copied from.
        ownMaterials_[index].reset();
    }
    sharedMaterials_[index] = material;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    for (std::size_t i = 0; i < materials.size(); ++i) SetSharedMaterialAt(i, materials[i]);
    // Both lists are cut to the new length. With three slots and a list of one, slot 0 is
    // reassigned and slots 1 and 2 go, together with their copies.
    if (sharedMaterials_.size() > materials.size()) sharedMaterials_.resize(materials.size());
    if (ownMaterials_.size() > materials.size()) ownMaterials_.resize(materials.size());
}

// The index must be below sharedMaterials_.size(), since the shared slot is read unchecked; both
// callers keep to that. An empty slot gives null and makes no copy.
Material* Renderer::OwnCopy(std::size_t index) {
    if (index < ownMaterials_.size() && ownMaterials_[index]) return ownMaterials_[index].get();
    if (!sharedMaterials_[index]) return nullptr;
    if (index >= ownMaterials_.size()) ownMaterials_.resize(index + 1);
    ownMaterials_[index] = Material::CreateCopy(*sharedMaterials_[index], true);
    // The callback finds the copy by slot index, so it still works after ownMaterials_ has grown
    // and moved its elements.
    ownMaterials_[index]->SetRelease([this, index] { ownMaterials_[index].reset(); });
    return ownMaterials_[index].get();
}

Material* Renderer::material() {
    return sharedMaterials_.empty() ? nullptr : OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> copies;
    for (std::size_t i = 0; i < sharedMaterials_.size(); ++i) copies.push_back(OwnCopy(i));
    return copies;
}

DrawItem Renderer::StartItem(DrawKind kind, const CameraView& view, Vector3 center) const {
    DrawItem item;
    item.kind = kind;
    item.source = this;
    // The layer's position is looked up for each item, so reordering the layers takes effect
    // without touching the renderers.
    item.sortingLayerValue = SortingLayer::GetLayerValueFromID(sortingLayerID_);
    item.sortingOrder = sortingOrder_;
    item.distance = view.DistanceTo(center);
    return item;
}

Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& local) {
    const Vector3 min = local.min();
    const Vector3 max = local.max();
    // The box starts as a point on the first corner; starting from an empty box at the origin
    // would pull the origin into the result.
    Bounds world(matrix.MultiplyPoint3x4(min), Vector3::zero);
    for (int corner = 1; corner < 8; ++corner) {
        // Bits 1, 2 and 4 pick the maximum of x, y and z: corner 5 is (max.x, min.y, max.z).
        // Corner 0 is the starting point above.
        const Vector3 point((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                            (corner & 4) ? max.z : min.z);
        world.Encapsulate(matrix.MultiplyPoint3x4(point));
    }
    return world;
}

void Renderer::DescribeMoreFields(FieldListBuilder<Renderer>& fields) {
    fields.Add<&Renderer::sortingOrder_>("sortingOrder");
    fields.Add<&Renderer::sortingLayerID_>("sortingLayerID");
    fields.Add<&Renderer::shadowCastingMode_>("shadowCastingMode");
    fields.Add<&Renderer::receiveShadows_>("receiveShadows");
    fields.Add<&Renderer::sharedMaterials_>("materials");
}

}  // namespace engine

CF_REFLECT(engine::Renderer);
