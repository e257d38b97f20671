#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject* self = gameObject();
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError("Cannot make " + self->name() + " a child of its own descendant " +
                        parent->gameObject()->name() + ".");
        return;
    }
    Scene* scene = self->scene();
    Scene* target = parent ? parent->gameObject()->scene() : scene;
    std::unique_ptr<GameObject> owned;
    if (parent_) {
        owned = parent_->TakeChild(self);
    } else if (scene) {
        owned = scene->TakeRoot(self);
    }
    if (!owned) {
        Debug::LogError("Cannot reparent " + self->name() + ": it lies outside every scene.");
        return;
    }
    (void)worldPositionStays;  // placement is kept by the spatial part
    if (parent) {
        parent->InsertChild(std::move(owned), parent->childCount());
    } else if (target) {
        target->InsertRoot(std::move(owned), target->rootCount());
    }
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
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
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
    SetSiblingIndex(parent_ ? parent_->childCount() - 1 : std::numeric_limits<int>::max());
}

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->transform()->SetParent(nullptr, true);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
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
    owned->transform()->parent_ = nullptr;
    return owned;
}

void Transform::InsertChild(std::unique_ptr<GameObject> child, int index) {
    child->transform()->parent_ = this;
    const auto position = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(children_));
    children_.insert(children_.begin() + position, std::move(child));
}

}  // namespace engine
