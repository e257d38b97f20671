/*
 * Derives world placement from local values up the parent chain, keeps the resulting matrices
 * between reads, and moves objects between parents and scenes. Reads fill the kept matrices from
 * the top of the chain down; changes of local values go through ForgetWorld, changes of the parent
 * through PlacementChainChanged. A move takes the owning pointer out of one list with TakeChild or
 * TakeRoot and puts it into another, and RefreshActiveState comes after the object has its new
 * place. Sibling order is simply the order of the owning list.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject* self = gameObject();
    // IsChildOf follows the parent links up from the new parent. Accepting a descendant would
    // close a loop, and walks such as root() would never end.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError("Cannot make " + self->name() + " a child of its own descendant " +
                        parent->gameObject()->name() + ".");
        return;
    }
    Scene* scene = self->scene();
    Scene* target = parent ? parent->gameObject()->scene() : scene;
    // A loaded template is an asset: a scene object moved into it would leave the scene (and
    // its hooks would stop without OnDisable), and a part taken out of it would change every
    // later copy.
    if (scene && parent && !target) {
        Debug::LogError("Cannot move " + self->name() + " under " + parent->gameObject()->name() +
                        ": " + parent->gameObject()->name() +
                        " lies outside every scene (a loaded template).");
        return;
    }
    // A part may still move under another parent outside every scene; with a null parent nothing
    // would own it and it would be freed.
    if (!scene && parent_ && (!parent || target)) {
        Debug::LogError("Cannot move " + self->name() +
                        " into a scene: it lies outside every scene (a loaded template).");
        return;
    }
    // Read while the old parent still places the object.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    std::unique_ptr<GameObject> owned;
    if (parent_) {
        owned = parent_->TakeChild(self);
    } else if (scene) {
        owned = scene->TakeRoot(self);
    }
    // An object with neither parent nor scene is in no list it could be taken from; whoever made
    // it still owns it.
    if (!owned) {
        Debug::LogError("Cannot reparent " + self->name() + ": it lies outside every scene.");
        return;
    }
    if (parent) {
        parent->InsertChild(std::move(owned), parent->childCount());
    } else if (target) {
        target->InsertRoot(std::move(owned), target->rootCount());
    }
    // Runs after the insertion, because the setters convert through the new parent: world x 5
    // under an unrotated, unscaled parent at x 2 becomes local x 3.
    if (worldPositionStays) KeepWorldPlacement(worldPosition, worldRotation, worldScale);
    self->RefreshActiveState();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of " +
                        std::to_string(childCount()) + " in " + gameObject()->name());
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
    const GameObject* self = gameObject();
    if (parent_) {
        const auto& siblings = parent_->children_;
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i].get() == self) return static_cast<int>(i);
        }
    } else if (Scene* scene = self->scene()) {
        return scene->IndexOf(self);
    }
    return 0;
}

void Transform::KeepWorldPlacement(Vector3 worldPosition, Quaternion worldRotation,
                                   Vector3 worldScale) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one;
    // Undoes the parent's scale per axis: world 6 under 2 gives local 3. A zero parent axis cannot
    // be undone, so the world value is stored as it is.
    auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
    SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)});
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation() : localRotation();
}

void Transform::SetRotation(Quaternion rotation) {
    const Quaternion world = Quaternion::Normalize(rotation);
    // World is parent times local, so local is the parent's inverse times world: 120 degrees about
    // y under a parent turned 90 about y leaves 30.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
    ForgetWorld();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale()) : localScale();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (worldKept_) return localToWorld_;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition(), localRotation(), localScale());
    // The parent's read fills its own kept matrix first, so a matrix is kept here only when the
    // one above is kept, which ForgetWorld relies on.
    const Matrix4x4 world = parent_ ? parent_->localToWorldMatrix() * local : local;
    if (keepsWorld_) {
        localToWorld_ = world;
        worldKept_ = true;
    }
    return world;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    if (inverseKept_) return worldToLocal_;
    // Going through localToWorldMatrix means a kept inverse comes with a kept matrix, so
    // ForgetWorld need test only worldKept_.
    const Matrix4x4 inverse = localToWorldMatrix().inverse();
    if (keepsWorld_) {
        worldToLocal_ = inverse;
        inverseKept_ = true;
    }
    return inverse;
}

void Transform::ForgetWorld() {
    if (!worldKept_) return;
    worldKept_ = false;
    inverseKept_ = false;
    for (const auto& child : children_) child->transform()->ForgetWorld();
}

void Transform::PlacementChainChanged() {
    // Unlike ForgetWorld, this visits the whole subtree, since the permission to keep may change
    // even where nothing is kept. The parent's flag is set before the children read it.
    keepsWorld_ = ownWorldKeepable_ && (!parent_ || parent_->keepsWorld_);
    worldKept_ = false;
    inverseKept_ = false;
    for (const auto& child : children_) child->transform()->PlacementChainChanged();
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    // A Self offset is turned but not scaled: an offset of length 2 moves an object of scale 3 by
    // 2 world units.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Turns the arm from the point to the object, so their distance stays the same; the next step
    // turns the object by the same angle.
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    if (direction.sqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

namespace {

// Moves the entry for `object` to `index` (clamped) within one sibling list.
void MoveWithin(std::vector<std::unique_ptr<GameObject>>& siblings, const GameObject* object,
                int index) {
    const auto at = std::find_if(siblings.begin(), siblings.end(),
                                 [object](const auto& owned) { return owned.get() == object; });
    if (at == siblings.end()) return;
    const auto from = at - siblings.begin();
    const auto to = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings) - 1);
    if (from < to) {
        // Moving A from 0 to 2 in A B C D gives B C A D; the branch below moves D from 3 to 1 as A
        // D B C. The others keep their order.
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1,
                    siblings.begin() + to + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

}  // namespace

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveWithin(parent_->children_, gameObject(), index);
    } else if (Scene* scene = gameObject()->scene()) {
        MoveWithin(scene->roots_, gameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    // For a root the number of siblings is not needed: MoveWithin clamps the large index to the
    // last place.
    SetSiblingIndex(parent_ ? parent_->childCount() - 1 : std::numeric_limits<int>::max());
}

void Transform::DetachChildren() {
    // Checked once up front: SetParent would refuse each such child, and the loop below would
    // never empty the list.
    if (!gameObject()->scene()) {
        Debug::LogError("Cannot detach the children of " + gameObject()->name() +
                        ": it lies outside every scene (a loaded template).");
        return;
    }
    while (!children_.empty()) children_.back()->transform()->SetParent(nullptr, true);
}

GameObject* Transform::AdoptChild(std::unique_ptr<GameObject> child) {
    GameObject* adopted = child.get();
    InsertChild(std::move(child), childCount());
    adopted->RefreshActiveState();
    return adopted;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        // For "a/b", name is "a" and path becomes "b", then empty. An empty path gives this
        // Transform itself. There is no going back: if the first "a" has no "b", a second "a" is
        // not tried.
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name() == name) {
                next = child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() const {
    const Transform* at = this;
    while (at->parent_) at = at->parent_;
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* at = this; at; at = at->parent_) {
        if (at == ancestor) return true;
    }
    return false;
}

std::unique_ptr<GameObject> Transform::TakeChild(GameObject* child) {
    auto at = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& owned) { return owned.get() == child; });
    if (at == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*at);
    children_.erase(at);
    // The link is cut first because PlacementChainChanged reads parent_; the object then counts as
    // the top of its chain and forgets what it worked out below the old parent.
    owned->transform()->parent_ = nullptr;
    owned->transform()->PlacementChainChanged();
    return owned;
}

void Transform::InsertChild(std::unique_ptr<GameObject> child, int index) {
    child->transform()->parent_ = this;
    // Does not activate the child; SetParent and AdoptChild do that once it is in the list.
    child->transform()->PlacementChainChanged();
    const auto position = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(children_));
    children_.insert(children_.begin() + position, std::move(child));
}

}  // namespace engine
