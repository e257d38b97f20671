#pragma once
// The base of everything the engine can destroy: scene objects, components and assets.
//
// Ownership: a GameObject owns its components and, through its Transform, its children; a scene
// owns its root objects; the resource cache owns loaded assets. Everything else refers to an
// object through a Ref<T> (Ref.h), which reads as empty once the object is freed.
//
// Destroy is deferred: the object stays usable and findable until the destroy sweep at the end of
// the frame (after `delay` seconds of scaled time when one is given). DestroyImmediate frees at
// once.
//
// Instantiate copies a scene object (a loaded template or a live object) with its whole tree, or
// a component's object with its tree (giving the copy's counterpart of the component), or a
// definition object (ScriptableObject.h):
//   - each component is made anew by its registered type, then every described field gets the
//     source's current value (so a template changed at run time is copied as it is now), and
//     every reference into the copied tree (in fields, lists, maps, nested records) is turned to
//     the copy's counterpart; references outside the tree stay as they are;
//   - names, tags, layers, active flags, enabled flags and local placements are copied; the
//     copy's root is named "<name>(Clone)";
//   - without a parent the copy goes to the root of the active scene at the source's world
//     position and rotation; under a parent it keeps the source's local placement, or its world
//     placement with instantiateInWorldSpace; with a position and rotation it is placed there in
//     world space (under the parent when one is given);
//   - Awake and OnEnable run once it is fully placed, if it lands in an active hierarchy.
// Null, with one error line, for a null original or a component type the registry does not know.
// The copying is defined in the asset folder (engine/assets/Instantiate.cpp), which knows
// templates and definition objects; this folder only declares it.

#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Object;
class Transform;

// Where Instantiate puts its copy.
struct InstancePlacement {
    Transform* parent = nullptr;
    bool inWorldSpace = false;
    bool hasPose = false;
    Vector3 position = Vector3::zero;
    Quaternion rotation = Quaternion::identity;
};

// The cell every Ref to one object shares; the object clears it when it is freed.
struct ObjectCell {
    Object* object = nullptr;
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Unique for the whole run, never reused.
    int GetInstanceID() const { return instanceId_; }

    // True once Destroy was called (the object may still be alive until the sweep).
    bool IsDestroyPending() const { return destroyPending_; }

    static void Destroy(Object* object, float delay = 0.0f);
    static void DestroyImmediate(Object* object);
    // Moves a root scene object (or the root of a component's object) into the set of objects
    // that survive scene loads.
    static void DontDestroyOnLoad(Object* object);

    template <typename T>
    static T* Instantiate(const T* original) {
        return static_cast<T*>(InstantiateObject(original, {}));
    }
    template <typename T>
    static T* Instantiate(const T* original, Transform* parent,
                          bool instantiateInWorldSpace = false) {
        return static_cast<T*>(InstantiateObject(
            original, {.parent = parent, .inWorldSpace = instantiateInWorldSpace}));
    }
    template <typename T>
    static T* Instantiate(const T* original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr) {
        return static_cast<T*>(InstantiateObject(original, {.parent = parent,
                                                            .inWorldSpace = true,
                                                            .hasPose = true,
                                                            .position = position,
                                                            .rotation = rotation}));
    }
    static Object* InstantiateObject(const Object* original, const InstancePlacement& placement);

    // The first component of type T ("is a", as GetComponent) on an active object of the loaded
    // scenes, in GameObject::Find's order: walk order, the active scene first. Inactive objects
    // and their subtrees are skipped, and so are objects outside every scene (loaded templates);
    // a disabled component counts. Null when there is none.
    template <typename T>
    static T* FindObjectOfType() {
        return dynamic_cast<T*>(FindComponentWhere(
            [](const Object& component) { return dynamic_cast<const T*>(&component) != nullptr; }));
    }
    // The untyped form: the first component, in that order, that `matches` accepts.
    static Object* FindComponentWhere(bool (*matches)(const Object& component));

    const std::shared_ptr<ObjectCell>& cell() const { return cell_; }

protected:
    explicit Object(std::string name = {});

    // Frees the object through its owner. Called by the destroy sweep and DestroyImmediate.
    // Returns false (after logging why) when this kind of object cannot be destroyed.
    virtual bool DestroyNow() = 0;

private:
    friend class DestroyQueue;

    std::string name_;
    int instanceId_;
    bool destroyPending_ = false;
    std::shared_ptr<ObjectCell> cell_;
};

}  // namespace engine
