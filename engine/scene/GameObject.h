#pragma once
// A scene object: a name, a tag, a layer, an active flag, and the components that give it
// behaviour. Its Transform (always the first component) places it and owns its children.
//
// Activation: an object is active in the hierarchy when it and all its parents are active and
// its root lies in a loaded scene (objects kept outside every scene, such as loaded templates,
// are never active). When an object becomes active in the hierarchy, each of its components gets
// Awake (once in its life) and then OnEnable if enabled, object by object in walk order; when it
// stops being active, its enabled components get OnDisable and its behaviours' routines stop.
//
// An object outside every scene (a loaded template, a copy being built), its children and their
// components cannot be destroyed: Destroy refuses them with an error line.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;
class Transform;
class TypeInfo;

class GameObject final : public Object {
public:
    // A new object at the root of the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    // A new object outside every scene, owned by the caller (templates, clones in the making).
    static std::unique_ptr<GameObject> CreateDetached(std::string name = "New Game Object");

    ~GameObject() override;

    Transform* transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    int layer() const { return layer_; }
    // Layers are 0 to 31; anything else is refused with an error line.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The scene the object's root lies in, or null outside every scene.
    Scene* scene() const;

    // Adding a kind of Transform (a RectTransform) replaces the object's plain Transform: the
    // new one takes over the placement and the children, and Refs to the old one read as empty.
    // A second Transform of any kind is refused with an error line (null).
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // A new component of a registered component type known at run time (a template names its
    // components by type name). Null, with an error line, for a type that is not a component or
    // cannot be created without arguments (the Transform among them: every object has one), and
    // null when the object refuses it (a second rect transform).
    Component* AddComponent(const TypeInfo& type);

    // Is-a searches. Component lists are in the object's order.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Walk order: this object first, then its descendants depth-first in sibling order; inactive
    // objects are skipped (with their subtrees) unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents upward.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object with that name in the loaded scenes (walk order, scene by scene).
    // A name with "/" is a path from a root object, one level per name.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Walks this object and its descendants in walk order; `visit` returns false to skip the
    // subtree below the object it was given.
    template <typename Visit>
    void Walk(Visit&& visit, bool includeInactive) const;

protected:
    bool DestroyNow() override;

private:
    friend class Transform;

    // Adds this object's components that are a T to `found`, in the object's order.
    template <typename T>
    void AppendComponents(std::vector<T*>& found) const;
    friend class Scene;
    friend class Component;

    explicit GameObject(std::string name);

    // False (the component freed) when the object refuses it. The caller says whether it is a
    // Transform: it knows from the type it made, so no component needs an is-a test here.
    bool Attach(std::unique_ptr<Component> component, bool isTransform);
    bool ReplaceTransform(std::unique_ptr<Component>& replacement);
    void RemoveComponent(Component* component);
    // Recomputes activeInHierarchy here and below, sending the notifications of every change.
    void RefreshActiveState();
    bool ParentActiveInHierarchy() const;
    void ActivateComponents();
    void DeactivateComponents();
    void SendDestroyNotifications();

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool beingDestroyed_ = false;
    Scene* scene_ = nullptr;  // set on root objects only
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/scene/GameObject.inl"
