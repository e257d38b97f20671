#pragma once
// The base of everything drawn in the world: sprites, meshes, world texts, particles.
//
// Drawing order (DrawList.h): sorting layer, then sorting order, then distance. A renderer is
// drawn while it is enabled and its object is active.
//
// Materials: a renderer keeps one slot per material. sharedMaterial is the material a slot draws
// with, usually shared with other renderers. material() makes the renderer's own copy of the
// first slot's material on first access (named "<name> (Instance)"), which the slot draws with
// from then on and which sharedMaterial then returns; changing it changes this renderer only.
// The renderer owns its copies: Destroy on one frees it, and giving the slot another shared
// material frees it too. A template names the shared materials by path in the "materials" field
// (["Materials/fill"]); a field copy (Instantiate) copies the shared materials, not own copies.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflected.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };
BOOST_DESCRIBE_ENUM(ShadowCastingMode, Off, On, TwoSided, ShadowsOnly)

class Renderer : public Behaviour {
public:
    ~Renderer() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int sortingLayerID() const { return sortingLayerID_; }
    // An unknown id is refused with an error line.
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    // An unknown name gives "Default", with an error line.
    void SetSortingLayerName(std::string_view name);

    // The world-space box around what the renderer draws.
    virtual Bounds bounds() const = 0;

    Material* sharedMaterial() const { return SlotMaterial(0); }
    void SetSharedMaterial(Material* material) { SetSharedMaterialAt(0, material); }
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // The renderer's own copy of the first material, made on first access; null when the
    // renderer has no material.
    Material* material();
    // Own copies of every slot.
    std::vector<Material*> materials();

    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }

    // Engine-internal: the items this renderer draws for one camera, appended to `out`.
    virtual void AppendDrawItems(const CameraView& view, std::vector<DrawItem>& out) const = 0;

protected:
    Renderer() = default;

    // The material slot `index` draws with (the own copy when there is one), or null.
    Material* SlotMaterial(std::size_t index) const;
    std::size_t materialCount() const { return sharedMaterials_.size(); }
    // An item with the renderer's sorting keys and the distance of `center` from the camera.
    DrawItem StartItem(DrawKind kind, const CameraView& view, Vector3 center) const;

private:
    void SetSharedMaterialAt(std::size_t index, Material* material);
    Material* OwnCopy(std::size_t index);

    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    // One entry per slot; ownMaterials_ may be shorter (no own copies past its end).
    std::vector<Ref<Material>> sharedMaterials_;
    std::vector<std::unique_ptr<Material>> ownMaterials_;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;

    BOOST_DESCRIBE_CLASS(Renderer, (Behaviour), (), (), ())

public:
    static void DescribeMoreFields(FieldListBuilder<Renderer>& fields);
};

// The box around `local` after the transform `matrix` (its eight corners transformed).
Bounds TransformBounds(const Matrix4x4& matrix, const Bounds& local);

}  // namespace engine
