/*
 * Keeps a scene object's components, child links and active state in step while script hooks run
 * in the middle of each change. Activity is cached per object: a change recomputes the flag from
 * the object's own flag and its parent's, sends the components' hooks, then descends to the
 * children. Attach sends a new component those hooks at once when the object is active.
 * Destruction notifies the whole subtree before the object is taken from its parent or scene.
 * Hooks may alter the lists being walked, so the notifying loops go by index and reread the size.
 */
#include "engine/scene/GameObject.h"

#include <typeinfo>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

// The Transform goes in directly, before anything else can, which makes it components_.front();
// ReplaceTransform and the destructor both count on that place.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Children first, then the components, so that nothing below outlives what it hangs on.
    transform_->children_.clear();
    while (components_.size() > 1) components_.pop_back();
    // Only the Transform is left here, so the other components' destructors, run last added first,
    // could still reach it.
    components_.clear();
}

GameObject* GameObject::Create(std::string name) {
    return SceneManager::GetActiveScene().AddRoot(CreateDetached(std::move(name)));
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.IsAssignableTo(TypeOf<Component>()) || !type.CanCreate()) {
        Debug::LogError("Cannot add a " + type.fullName() + " to " + name() +
                        ": it is not a component that can be created by type");
        return nullptr;
    }
    std::unique_ptr<Component> component = CreateInstance<Component>(type);
    // Attach takes the ownership and frees a refused component, so this pointer is returned only
    // when Attach says true.
    Component* added = component.get();
    return Attach(std::move(component), type.IsAssignableTo(TypeOf<Transform>())) ? added : nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A layer must be between 0 and 31: " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent the recomputed state is still false, so switching this object on
    // there sends nothing until the parent becomes active.
    RefreshActiveState();
}

Scene* GameObject::scene() const {
    return transform_->root()->gameObject()->scene_;
}

// Reads the parent's cached flag instead of climbing to the root, so a parent must be refreshed
// before its children. A root has no parent and counts its scene instead.
bool GameObject::ParentActiveInHierarchy() const {
    if (Transform* parent = transform_->parent()) return parent->gameObject()->activeInHierarchy_;
    return scene_ != nullptr;
}

void GameObject::RefreshActiveState() {
    const bool active = activeSelf_ && ParentActiveInHierarchy();
    // No change here means none below: a child's state depends on this flag and its own, so the
    // subtree is skipped.
    if (active == activeInHierarchy_) return;
    // Stored before any hook runs, so that a hook calling SetActive compares against the new
    // state. The walk below then finds children already refreshed by such a call unchanged.
    activeInHierarchy_ = active;
    if (active) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // By index: a notification may add or remove children.
    for (std::size_t i = 0; i < transform_->children_.size(); ++i) {
        transform_->children_[i]->RefreshActiveState();
    }
}

void GameObject::ActivateComponents() {
    // The size is reread on each pass, so components added by a hook are reached too, and the walk
    // stops once a hook switches the object off.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component* component = components_[i].get();
        component->SendAwake();
        if (activeInHierarchy_ && component->enabled() && i < components_.size() &&
            components_[i].get() == component) {
            component->SendEnable();
        }
    }
}

void GameObject::DeactivateComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->SendDisable();
        // OnDisable may have shortened the list, so the index is tested again before its second
        // use.
        if (i < components_.size()) components_[i]->NotifyHierarchyInactive();
    }
}

bool GameObject::ReplaceTransform(std::unique_ptr<Component>& replacement) {
    auto* incoming = static_cast<Transform*>(replacement.get());
    // Exact types are compared: only a plain Transform may be replaced, and only by a derived
    // kind. A second rect transform fails the first test, a plain Transform the second.
    if (typeid(*transform_) != typeid(Transform) || typeid(*incoming) == typeid(Transform)) {
        Debug::LogError("Cannot add a second Transform to " + name() + ".");
        replacement.reset();
        return false;
    }
    Transform* old = transform_;
    incoming->gameObject_ = this;
    incoming->parent_ = old->parent_;
    incoming->children_ = std::move(old->children_);
    // Children point back at their parent's Transform, so they are redirected before the old one
    // is freed.
    for (const auto& child : incoming->children_) child->transform_->parent_ = incoming;
    incoming->localRotation_ = old->localRotation_;
    incoming->localScale_ = old->localScale_;
    // Through the new kind's own setter, which may keep the position in terms of its own.
    incoming->SetLocalPosition(old->localPosition());
    incoming->PlacementChainChanged();
    transform_ = incoming;
    // Frees the old Transform, so everything taken from it must be read above, and transform_
    // already points at the new one.
    components_.front() = std::move(replacement);
    return true;
}

bool GameObject::Attach(std::unique_ptr<Component> component, bool isTransform) {
    Component* added = component.get();
    if (isTransform) {
        if (!ReplaceTransform(component)) return false;
    } else {
        added->gameObject_ = this;
        components_.push_back(std::move(component));
    }
    // On an inactive object the hooks wait; ActivateComponents sends them when it becomes active.
    if (!activeInHierarchy_) return true;
    added->SendAwake();
    // Awake may have switched the object off, so the flag is read again before OnEnable.
    if (activeInHierarchy_ && added->enabled()) added->SendEnable();
    return true;
}

void GameObject::RemoveComponent(Component* component) {
    component->SendDisable();
    if (component->awoken_) component->NotifyDestroy();
    // Found by address, since the notifications above may have shifted its index.
    std::erase_if(components_, [component](const auto& owned) { return owned.get() == component; });
}

void GameObject::SendDestroyNotifications() {
    // Set before the first hook, so that a DestroyNow from within one returns at once instead of
    // notifying twice.
    beingDestroyed_ = true;
    if (activeInHierarchy_) {
        activeInHierarchy_ = false;
        DeactivateComponents();
    }
    // A separate loop, so every component still listed has had its OnDisable before the first
    // OnDestroy. Components that never woke get no OnDestroy.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->awoken_) components_[i]->NotifyDestroy();
    }
    for (std::size_t i = 0; i < transform_->children_.size(); ++i) {
        transform_->children_[i]->SendDestroyNotifications();
    }
}

bool GameObject::DestroyNow() {
    if (beingDestroyed_) return true;
    if (!scene()) {
        Debug::LogError("Cannot destroy " + name() + ": it lies outside every scene.");
        return false;
    }
    SendDestroyNotifications();
    // The notifications may have moved the object; take it from wherever it is now.
    if (Transform* owner = transform_->parent()) {
        owner->TakeChild(this);
    } else if (scene_) {
        scene_->TakeRoot(this);
    }
    return true;
}

GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        std::string_view path = name;
        if (path.front() == '/') path.remove_prefix(1);
        const auto slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        // For "/A/B/C" the root name is "A" and the rest "B/C", which Transform::Find resolves.
        // "/A" leaves no rest and matches only a root, while "A" without a slash matches at any
        // depth.
        const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
        for (Scene* scene : SceneManager::LoadedScenes()) {
            for (const auto& root : scene->roots()) {
                if (root->name() != rootName || !root->activeInHierarchy()) continue;
                Transform* found = rest.empty() ? root->transform() : root->transform()->Find(rest);
                if (found && found->gameObject()->activeInHierarchy()) return found->gameObject();
            }
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            root->Walk(
                [&](GameObject* object) {
                    // Returning false skips only the subtree, so the walk still visits siblings;
                    // testing found keeps a later match from replacing the first.
                    if (!found && object->name() == name) found = object;
                    return found == nullptr;
                },
                false);
            if (found) return found;
        }
    }
    return nullptr;
}

// Declared with Object (Object.h); defined here beside the other searches of the scenes.
Object* Object::FindComponentWhere(bool (*matches)(const Object& component)) {
    Object* found = nullptr;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            root->Walk(
                [&](GameObject* object) {
                    for (const auto& component : object->components()) {
                        if (!found && matches(*component)) found = component.get();
                    }
                    return found == nullptr;
                },
                false);
            if (found) return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    const auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            root->Walk(
                [&](GameObject* object) {
                    if (object->CompareTag(tag)) found.push_back(object);
                    // Goes on below a match, since descendants may carry the same tag.
                    return true;
                },
                false);
        }
    }
    return found;
}

}  // namespace engine
