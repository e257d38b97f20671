/*
 * Checks the object or component it is given, then forwards to the engine's scene calls. Component
 * overloads go on to the owning object or its transform, and the coordinate and plain-callback
 * overloads repack their arguments for a sibling overload. Each listener ends up in an entry of
 * the object's event trigger, which is created on first use.
 */
#include "framework/utils/ex/Ex_GameObject.h"

#include "engine/log/Debug.h"
#include "engine/scene/Transform.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;

namespace {

// One error line naming the helper that was given no object.
bool Present(const void* object, const char* helper) {
    if (object) return true;
    engine::Debug::LogError(std::string("Ex_GameObject.") + helper + ": the object is null");
    return false;
}

}  // namespace

void Ex_GameObject::to(const Ref<GameObject>& obj, bool b) {
    if (!Present(obj.get(), "to")) return;
    // The flag is compared first so that setting the state it already has makes no SetActive call.
    if (obj->activeSelf() != b) obj->SetActive(b);
}

void Ex_GameObject::to(const Ref<Component>& obj, bool b) {
    if (!Present(obj.get(), "to")) return;
    to(obj->gameObject(), b);
}

void Ex_GameObject::pos(const Ref<Component>& obj, engine::Vector3 _pos) {
    if (!Present(obj.get(), "pos")) return;
    obj->transform()->SetPosition(_pos);
}

void Ex_GameObject::pos(const Ref<Component>& obj, float x, float y, float z) {
    // No check is needed here: the vector form makes it, so a null component logs one line, not
    // two.
    pos(obj, engine::Vector3(x, y, z));
}

void Ex_GameObject::localpos(const Ref<Component>& obj, engine::Vector3 _pos) {
    if (!Present(obj.get(), "localpos")) return;
    obj->transform()->SetLocalPosition(_pos);
}

void Ex_GameObject::localpos(const Ref<Component>& obj, float x, float y, float z) {
    localpos(obj, engine::Vector3(x, y, z));
}

void Ex_GameObject::safeDestory(const Ref<GameObject>& obj) {
    // Destroy itself ignores an object already on its way out.
    if (obj) engine::Object::Destroy(obj.get());
}

void Ex_GameObject::AddListener(const Ref<Component>& obj,
                                engine::EventTriggerType eventTriggerType,
                                engine::EventTrigger::Callback callback) {
    if (!Present(obj.get(), "AddListener")) return;
    GameObject* object = obj->gameObject();
    auto* trigger = object->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = object->AddComponent<engine::EventTrigger>();
    // The last entry of the kind wins.
    engine::EventTrigger::Entry* entry = nullptr;
    // The loop runs on after a hit, so with entries of kinds A, B, A the third one is taken.
    for (auto& candidate : trigger->triggers) {
        if (candidate.eventID == eventTriggerType) entry = &candidate;
    }
    // The pointer refers into the trigger's own list, so nothing may be added to that list before
    // it is used.
    if (entry) {
        entry->callback.AddListener(std::move(callback));
        return;
    }
    engine::EventTrigger::Entry added;
    added.callback.AddListener(std::move(callback));
    added.eventID = eventTriggerType;
    trigger->triggers.push_back(std::move(added));
}

void Ex_GameObject::AddListener(const Ref<Component>& obj,
                                engine::EventTriggerType eventTriggerType,
                                std::function<void()> callback) {
    // The wrapper takes an event-data argument, so this call resolves to the overload above and
    // not to itself. An empty callback is still registered, as a listener that does nothing.
    AddListener(obj, eventTriggerType, [callback = std::move(callback)](engine::BaseEventData*) {
        if (callback) callback();
    });
}

GameObject* Ex_GameObject::GetRoot(const Ref<GameObject>& go) {
    if (!Present(go.get(), "GetRoot")) return nullptr;
    return go->transform()->root()->gameObject();
}

GameObject* Ex_GameObject::FindGameObject(const Ref<GameObject>& rootObject,
                                          std::string_view goName) {
    GameObject* found = nullptr;
    Walk(rootObject, [&](GameObject* object) {
        // Returning false once found is set ends the walk, so the first match in walk order is
        // kept. An empty root never calls the visitor and leaves the result null.
        if (object->name() == goName) found = object;
        return found == nullptr;
    });
    return found;
}
