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

#include <memory>
#include <string>

namespace engine {

class Object;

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
