/*
 * Gives each engine object a run-wide number and a cell that its Refs share, and carries out
 * destruction. Destroy marks the object and queues it; DestroyQueue::Sweep adds up the waiting
 * time and hands due objects to Free, which DestroyImmediate calls directly. DontDestroyOnLoad
 * moves a root object from its scene to the persistent one.
 */
#include "engine/scene/Object.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/DestroyQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(nextInstanceId++), cell_(std::make_shared<ObjectCell>()) {
    cell_->object = this;
}

Object::~Object() {
    cell_->object = nullptr;
}

void Object::Destroy(Object* object, float delay) {
    // The first call wins: after Destroy(o, 5), a plain Destroy(o) changes nothing.
    if (!object || object->destroyPending_) return;
    object->destroyPending_ = true;
    DestroyQueue::Add(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object) return;
    object->destroyPending_ = true;
    DestroyQueue::Free(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) gameObject = component->gameObject();
    if (!gameObject) {
        Debug::LogError("DontDestroyOnLoad only works for scene objects and their components.");
        return;
    }
    if (gameObject->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: " + gameObject->name());
        return;
    }
    Scene* from = gameObject->scene();
    Scene& persistent = SceneManager::PersistentScene();
    if (!from || from == &persistent) return;
    persistent.AddRoot(from->TakeRoot(gameObject));
}

void DestroyQueue::Add(Object* object, float delay) {
    Entries().push_back(
        {Ref<Object>(object), delay > 0.0f ? delay : 0.0f, 0.0f, Time::frameCount()});
}

void DestroyQueue::Sweep(float scaledDeltaTime) {
    auto& entries = Entries();
    const int frame = Time::frameCount();
    for (auto& entry : entries) {
        // The frame of the call does not count: queued in frame 10 with delay 0.5 and one sweep of
        // 0.2 per frame, the object has waited 0.2, 0.4, then 0.6 and goes in frame 13.
        if (entry.queuedInFrame < frame) entry.waited += scaledDeltaTime;
    }
    // Walked by index: notifications may queue more objects, which are freed in this sweep too
    // when they have no delay.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].waited < entries[i].delay) continue;
        Object* object = entries[i].object.get();
        // Emptied before Free, whose notifications may grow the list and move its entries; the
        // emptied entry is dropped below.
        entries[i].object = nullptr;
        if (object) Free(object);
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.object; });
}

void DestroyQueue::Free(Object* object) {
    // A refused object lives on, so the mark is cleared and a later Destroy is accepted; after
    // success the object must not be touched.
    if (!object->DestroyNow()) object->destroyPending_ = false;
}

void DestroyQueue::Clear() {
    Entries().clear();
}

std::vector<DestroyQueue::Entry>& DestroyQueue::Entries() {
    static auto* entries = new std::vector<Entry>();
    return *entries;
}

}  // namespace engine
