#pragma once
// How the screens' singletons find or make their one instance, T a component class with its
// PathAttribute (PathAttribute.h):
//   1. the kept instance, unless it is gone or its destruction is pending (a closing popup is
//      gone already, so a Show right after a Hide that destroys gets a new copy, never the one
//      the end of the frame takes away);
//   2. else an active T in the loaded scenes, not pending destruction, which is kept;
//   3. else the template at the attribute's path, loaded as T: a new copy (switched inactive
//      when NoAcitve), under the scene's top UI root when there is one, or the loaded template
//      object itself when the attribute asks for no copy. A missing template: the loader's error
//      line and null.

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "game/data/global/MHGlobalData.h"
#include "game/screens/popups/PathAttribute.h"

struct SingletonInstance {
    template <typename T>
    static bool Live(const engine::Ref<T>& instance) {
        return instance && !Pending(*instance);
    }

    template <typename T>
    static T* FindOrCreate(engine::Ref<T>& instance) {
        if (Live(instance)) return instance.get();
        if (T* found = FindActive<T>()) return (instance = found).get();
        const PathAttribute path = PathAttributeOf<T>::Get();
        T* loaded = engine::Resources::Load<T>(path.Path());
        if (!loaded) return (instance = nullptr).get();
        if (!path.NeedInstantiate()) return (instance = loaded).get();
        T* copy = engine::Object::Instantiate(loaded, TopUI());
        if (path.NoAcitve()) copy->gameObject()->SetActive(false);
        return (instance = copy).get();
    }

private:
    static bool Pending(const engine::Component& component) {
        return component.IsDestroyPending() || component.gameObject()->IsDestroyPending();
    }
    static engine::Transform* TopUI() {
        const MHGlobalData* data = MHGlobalData::instance();
        return data && data->mTopUI ? data->mTopUI->transform() : nullptr;
    }
    template <typename T>
    static T* FindActive() {
        return dynamic_cast<T*>(
            engine::Object::FindComponentWhere([](const engine::Object& object) {
                const auto* component = dynamic_cast<const T*>(&object);
                return component && !Pending(*component);
            }));
    }
};

// The static face of a singleton class T (a component class with its PathAttribute), shared by
// the popups' base and the load-ahead base: Instance finds or makes the one instance;
// InstanceIsNull is true when there is none or it is gone (its destruction pending included),
// without making one; InstanceIsActive when it is live and active in the scene. The class's
// destroy hook calls Forget.
template <typename T>
class SingletonOf {
public:
    static T* Instance() { return SingletonInstance::FindOrCreate(_instance); }
    static bool InstanceIsNull() { return !SingletonInstance::Live(_instance); }
    static bool InstanceIsActive() {
        return SingletonInstance::Live(_instance) && _instance->gameObject()->activeInHierarchy();
    }
    static PathAttribute GetAssetPathAtt() { return PathAttributeOf<T>::Get(); }

protected:
    static void Forget(const T* self) {
        if (_instance.get() == self) _instance = nullptr;
    }
    static inline engine::Ref<T> _instance;
};
