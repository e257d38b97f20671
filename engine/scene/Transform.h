#pragma once
// Where an object is, and which objects hang below it. The Transform owns its children's
// GameObjects; a root object is owned by its scene (or, outside every scene, by whoever made it).
//
// Placement is kept as local position, rotation and scale; world values are derived from the
// parent chain. The world matrix and its inverse are kept between reads: a change of the local
// position, rotation or scale, or of the parent (SetParent, AdoptChild, the object's Transform
// replaced by a RectTransform, a child taken out on destroy), forgets them for the object and
// every object below it, and the next read works them out again, the same way to the bit. The
// invariant that makes the forgetting cheap: an object whose matrix is forgotten has every
// object below it forgotten too (a kept matrix was worked out from a kept parent), so a walk
// down stops at the first forgotten one.
//
// A RectTransform's local placement follows its parent's rectangle and its canvas (which follows
// the screen and a camera), none of which tells the Transform when it changes: nothing is kept
// for a RectTransform or for any object below one; their reads work the chain out every time,
// as before, up to the first plain ancestor, which keeps its own.
//
// A UI object is placed by a RectTransform (engine/ui/RectTransform.h), the one kind of Transform
// that derives from this class: it computes its local position from its anchors and its parent's
// rectangle (and, on a canvas that stands in a camera's view, its whole placement: the three
// local reads are virtual for it). Adding one to an object replaces the object's plain
// Transform (GameObject.h).

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class Scene;

enum class Space { World, Self };

class Transform : public Component {
public:
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) {
        localPosition_ = position;
        ForgetWorld();
    }
    virtual Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) {
        localRotation_ = Quaternion::Normalize(rotation);
        ForgetWorld();
    }
    virtual Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        localScale_ = scale;
        ForgetWorld();
    }
    Vector3 localEulerAngles() const { return localRotation().eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        ForgetWorld();
    }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // The product of the scales up the chain (exact without rotated, non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Directions are only rotated; vectors are rotated and scaled.
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);

    Transform* parent() const { return parent_; }
    // Moves the object under `parent` (null: the root of its scene). With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are. A parent in
    // the object's own subtree is refused with an error line, and so is a move between a scene
    // and the objects outside every scene: a scene object under a loaded template, a template's
    // part into a scene (or to the root, which would free it).
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    // Null, with an error line, when the index is out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Moves every child to the root of the scene, keeping its world placement.
    void DetachChildren();
    // Takes a detached object (GameObject::CreateDetached, a copy being built) as the last child,
    // keeping its local placement, and activates it when it lands in an active hierarchy.
    GameObject* AdoptChild(std::unique_ptr<GameObject> child);
    // "a/b/c": one level per name, each the first child with that exact name, inactive included.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

protected:
    Transform() = default;
    // Called by the constructor of a kind of Transform whose local placement follows state
    // outside it (a RectTransform): nothing is kept for it or for any object below it.
    void PlaceFromOutside() {
        ownWorldKeepable_ = false;
        keepsWorld_ = false;
    }
    const char* RemovalRefusal() const override { return "a Transform cannot be removed"; }

private:
    friend class GameObject;
    friend class Scene;

    void KeepWorldPlacement(Vector3 worldPosition, Quaternion worldRotation, Vector3 worldScale);
    std::unique_ptr<GameObject> TakeChild(GameObject* child);
    void InsertChild(std::unique_ptr<GameObject> child, int index);

    // Forgets the kept matrices here and below (see the top of this file).
    void ForgetWorld();
    // After the parent changed, or this Transform took another's place: whether this object and
    // those below it may keep matrices, and every kept one forgotten.
    void PlacementChainChanged();

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;

    // Kept while worldKept_ / inverseKept_; never set while keepsWorld_ is false.
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
    mutable bool worldKept_ = false;
    mutable bool inverseKept_ = false;
    // False for a kind of Transform that places itself from outside (PlaceFromOutside).
    bool ownWorldKeepable_ = true;
    // False for a RectTransform and every object below one.
    bool keepsWorld_ = true;

    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;

    // Described for the type registry without fields: templates place an object through their
    // "transform" member, and Instantiate copies the placement itself.
    BOOST_DESCRIBE_CLASS(Transform, (Component), (), (), ())
};

}  // namespace engine
