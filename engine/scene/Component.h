#pragma once
// A part of a GameObject. Components are created only through GameObject::AddComponent and are
// owned by their object.
//
// Life-cycle notifications (the object's activation, the behaviour's enabled flag, destruction)
// reach a component through the Notify* hooks; MonoBehaviour turns them into the script hooks.
//
// Component, Behaviour and MonoBehaviour are described for the type registry (with no fields of
// their own), so that a reflected component class can list its base and be created by name.
// A component of an object outside every scene (a loaded template) cannot be destroyed.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    // A component is named after its object.
    const std::string& name() const override;
    void SetName(std::string name) override;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Components that cannot be switched off count as always enabled.
    virtual bool enabled() const { return true; }
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    // OnEnable was sent and OnDisable has not been sent since.
    bool enableSent() const { return enableSent_; }

protected:
    Component() = default;
    bool DestroyNow() override;

    virtual void NotifyAwake() {}
    virtual void NotifyEnable() {}
    virtual void NotifyDisable() {}
    virtual void NotifyDestroy() {}
    // The object stopped being active in the hierarchy (sent whether enabled or not).
    virtual void NotifyHierarchyInactive() {}
    // A component that cannot be removed from its object (the Transform) says why.
    virtual const char* RemovalRefusal() const { return nullptr; }

private:
    friend class GameObject;
    friend class Behaviour;

    // The only senders of the hooks above. Each sends its hook only when it changes the state it
    // names (Awake once; OnEnable only after Awake and when not already sent; OnDisable only after
    // an OnEnable), so a component added or switched on while its object is being activated gets
    // each hook once, whichever of the activation walk and the add or switch reaches it first.
    void SendAwake();
    void SendEnable();
    void SendDisable();

    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool enableSent_ = false;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), ())
};

// A component that can be switched on and off.
class Behaviour : public Component {
public:
    bool enabled() const override { return enabled_; }
    void SetEnabled(bool enabled);

protected:
    Behaviour() = default;

private:
    bool enabled_ = true;

    BOOST_DESCRIBE_CLASS(Behaviour, (Component), (), (), ())
};

}  // namespace engine
