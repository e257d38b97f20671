/*
 * Keeps the ordered list of root objects each scene owns, and the two scenes loaded at a time.
 * Roots enter through InsertRoot and leave through TakeRoot, which keep an object's scene pointer
 * in step with the list. SceneManager holds the active and the persistent scene in one
 * process-wide state; replacing the active scene clears it first and leaves the persistent one in
 * place.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    Clear();
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> object) {
    GameObject* added = object.get();
    InsertRoot(std::move(object), rootCount());
    added->RefreshActiveState();
    return added;
}

void Scene::Clear() {
    // By index from the back: destroy notifications may create or destroy other roots.
    while (!roots_.empty()) {
        GameObject* last = roots_.back().get();
        // Sent while the object is still in the scene; the pointer TakeRoot returns is then
        // dropped, which frees the object.
        last->SendDestroyNotifications();
        TakeRoot(last);
    }
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    const int index = IndexOf(object);
    if (index < 0) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(roots_[static_cast<std::size_t>(index)]);
    roots_.erase(roots_.begin() + index);
    owned->scene_ = nullptr;
    return owned;
}

void Scene::InsertRoot(std::unique_ptr<GameObject> object, int index) {
    object->scene_ = this;
    // With three roots, index 7 appends at 3 and -1 goes to the front.
    const auto position = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(roots_));
    roots_.insert(roots_.begin() + position, std::move(object));
}

int Scene::IndexOf(const GameObject* object) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i].get() == object) return static_cast<int>(i);
    }
    return -1;
}

namespace {

struct LoadedScenesState {
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Main");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
};

// Never destroyed by static destruction: freeing objects then would run script hooks against
// engine state that may already be gone. SceneManager::Reset frees everything at shutdown.
LoadedScenesState& Loaded() {
    static auto* state = new LoadedScenesState();
    return *state;
}

}  // namespace

Scene& SceneManager::GetActiveScene() {
    return *Loaded().active;
}

Scene& SceneManager::PersistentScene() {
    return *Loaded().persistent;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    return {Loaded().active.get(), Loaded().persistent.get()};
}

Scene& SceneManager::ReplaceActiveScene(std::string name) {
    // Cleared while it is still the active scene, so notifications that call GetActiveScene find a
    // live one. References to the old Scene end with the next line.
    Loaded().active->Clear();
    Loaded().active = std::make_unique<Scene>(std::move(name));
    return *Loaded().active;
}

void SceneManager::Reset() {
    Loaded().active->Clear();
    Loaded().persistent->Clear();
    Loaded().active = std::make_unique<Scene>("Main");
}

}  // namespace engine
