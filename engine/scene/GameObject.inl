#pragma once
// Template members of GameObject and Component (included at the end of GameObject.h).

#include "engine/scene/BehaviourCallbacks.h"
#include "engine/scene/ComponentKind.h"
#include "engine/scene/Transform.h"

namespace engine {

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (std::is_base_of_v<MonoBehaviour, T>) BehaviourCallbacks::Remember<T>();
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T* added = component.get();
    return Attach(std::move(component), std::is_base_of_v<Transform, T>) ? added : nullptr;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (T* found = ComponentKind::Cast<T>(*component)) return found;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
}

template <typename T>
void GameObject::AppendComponents(std::vector<T*>& found) const {
    for (const auto& component : components_) {
        if (T* match = ComponentKind::Cast<T>(*component)) found.push_back(match);
    }
}

template <typename Visit>
void GameObject::Walk(Visit&& visit, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    if (!visit(const_cast<GameObject*>(this))) return;
    const auto& children = transform_->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->Walk(visit, includeInactive);
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Walk(
        [&](GameObject* object) {
            if (!found) found = object->GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Walk(
        [&](GameObject* object) {
            object->AppendComponents(found);
            return true;
        },
        includeInactive);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* at = transform_; at; at = at->parent()) {
        GameObject* object = at->gameObject();
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
