#pragma once
// Helpers on scene objects and script components: showing and hiding only on change, position
// setters, null-safe destruction, pointer-event listeners, the root of a hierarchy, and the
// searches below an object.
//
// The search walk: the object itself, then its descendants depth-first in sibling order,
// inactive ones included; on each object its components in their order. Names compare exactly.
// T is any component kind and matches by is-a. The searches treat an empty or freed object as
// absent and return nothing (a null component, an empty list) without a log line; the other
// helpers need an object and log one error line naming themselves when given none.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventTrigger.h"

struct Ex_GameObject {
    // Sets the object's own active flag when it differs from b; its effective state does not
    // count.
    static void to(const engine::Ref<engine::GameObject>& obj, bool b);
    static void to(const engine::Ref<engine::Component>& obj, bool b);

    // World and local position of the component's transform.
    static void pos(const engine::Ref<engine::Component>& obj, engine::Vector3 _pos);
    static void pos(const engine::Ref<engine::Component>& obj, float x, float y, float z);
    static void localpos(const engine::Ref<engine::Component>& obj, engine::Vector3 _pos);
    static void localpos(const engine::Ref<engine::Component>& obj, float x, float y, float z);

    // Destroys at the end of the frame; nothing for an empty or already destroyed object.
    static void safeDestory(const engine::Ref<engine::GameObject>& obj);

    // Adds the callback to the last entry of that kind on the object's event trigger (adding the
    // trigger, or a new entry at the end, when there is none).
    static void AddListener(const engine::Ref<engine::Component>& obj,
                            engine::EventTriggerType eventTriggerType,
                            engine::EventTrigger::Callback callback);
    // The same with a callback that takes no event data (an empty one is never called).
    static void AddListener(const engine::Ref<engine::Component>& obj,
                            engine::EventTriggerType eventTriggerType,
                            std::function<void()> callback);

    // The object of the topmost transform above go; go itself at the root.
    static engine::GameObject* GetRoot(const engine::Ref<engine::GameObject>& go);

    static engine::GameObject* FindGameObject(const engine::Ref<engine::GameObject>& rootObject,
                                              std::string_view goName);

    // The first T in the walk.
    template <typename T>
    static T* FindComponentInChild(const engine::Ref<engine::GameObject>& _go) {
        return _go ? _go->GetComponentInChildren<T>(true) : nullptr;
    }
    // The first T in the walk on an object named exactly elementName.
    template <typename T>
    static T* FindComponentInChild(const engine::Ref<engine::GameObject>& _go,
                                   std::string_view elementName) {
        T* found = nullptr;
        Walk(_go, [&](engine::GameObject* object) {
            if (object->name() == elementName) found = object->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    // Every T in walk order.
    template <typename T>
    static std::vector<T*> FindComponentsInChild(const engine::Ref<engine::GameObject>& _go) {
        return _go ? _go->GetComponentsInChildren<T>(true) : std::vector<T*>();
    }
    // Every T in walk order on an object whose name contains elementName (the empty text is in
    // every name).
    template <typename T>
    static std::vector<T*> FindComponentsInChild(const engine::Ref<engine::GameObject>& _go,
                                                 std::string_view elementName) {
        std::vector<T*> found;
        Walk(_go, [&](engine::GameObject* object) {
            if (object->name().find(elementName) != std::string::npos) {
                for (T* component : object->GetComponents<T>()) found.push_back(component);
            }
            return true;
        });
        return found;
    }
    // The object's own first T; failing that, the first T in the walk.
    template <typename T>
    static T* FindScriptSelf_Children(const engine::Ref<engine::GameObject>& _go) {
        if (!_go) return nullptr;
        if (T* own = _go->GetComponent<T>()) return own;
        return FindComponentInChild<T>(_go);
    }
    // The same, counting only objects named exactly `name`.
    template <typename T>
    static T* FindScriptSelf_Children(const engine::Ref<engine::GameObject>& _go,
                                      std::string_view name) {
        if (!_go) return nullptr;
        if (_go->name() == name) {
            if (T* own = _go->GetComponent<T>()) return own;
        }
        return FindComponentInChild<T>(_go, name);
    }
    // Every T in walk order, followed by the object's own T once more: its own components come
    // twice, at the head and at the end.
    template <typename T>
    static std::vector<T*> FindScriptsInChildInSelf(const engine::Ref<engine::GameObject>& _go) {
        if (!_go) return {};
        std::vector<T*> found = _go->GetComponentsInChildren<T>(true);
        for (T* own : _go->GetComponents<T>()) found.push_back(own);
        return found;
    }

private:
    // The search walk from `root` (nothing for an empty one); `visit` returns false to stop.
    template <typename Visit>
    static void Walk(const engine::Ref<engine::GameObject>& root, Visit&& visit) {
        if (!root) return;
        bool going = true;
        root->Walk(
            [&](engine::GameObject* object) {
                if (going) going = visit(object);
                return going;
            },
            true);
    }
};
