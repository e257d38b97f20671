/*
 * Builds each scene file in the data folder's Scenes directory and walks its whole object tree
 * once, noting the first object that handles pointer events and whether an EventSystem exists. The
 * two findings are compared only after all roots are walked, since the EventSystem may sit under
 * another root than the handler. Scenes are taken in sorted order and share nothing but the fault
 * list.
 */
#include "game/data/check/SceneRules.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/SceneFile.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/EventSystem.h"

namespace {

// "Root/Child/Object" of an object of a scene built outside every scene.
std::string PathOf(const engine::GameObject& object) {
    // Built from the object upward, each parent's name put in front: for C under B under A the
    // path grows from "C" to "B/C" to "A/B/C".
    std::string path = object.name();
    for (const engine::Transform* up = object.transform()->parent(); up; up = up->parent())
        path = up->gameObject()->name() + "/" + path;
    return path;
}

// Asked interface by interface: a class that implements several of them holds several
// IEventSystemHandler bases, to which no cast leads.
template <typename... Handlers>
bool HandlesAnyOf(const engine::GameObject& object) {
    // The fold stops at the first interface for which a component is found.
    return ((object.GetComponent<Handlers>() != nullptr) || ...);
}

bool HandlesPointerEvents(const engine::GameObject& object) {
    using namespace engine;
    return HandlesAnyOf<IPointerEnterHandler, IPointerExitHandler, IPointerDownHandler,
                        IPointerUpHandler, IPointerClickHandler, IInitializePotentialDragHandler,
                        IBeginDragHandler, IDragHandler, IEndDragHandler, IDropHandler,
                        IScrollHandler>(object);
}

void CheckScene(const std::string& name, ContentFaults& faults) {
    const auto roots = engine::SceneFile::Build(name);
    if (!roots) return;
    const engine::GameObject* handler = nullptr;
    bool hasEventSystem = false;
    for (const auto& root : *roots) {
        root->Walk(
            [&](engine::GameObject* object) {
                // Only the first handler is kept, so a scene gives at most one fault however many
                // handlers it has.
                if (!handler && HandlesPointerEvents(*object)) handler = object;
                if (object->GetComponent<engine::EventSystem>()) hasEventSystem = true;
                // The walk goes on after a handler is found, because an EventSystem may still
                // follow.
                return true;
            },
            true);
    }
    if (handler && !hasEventSystem) {
        // handler points into the built roots, so its path is read while they are still alive.
        faults.Add("Scenes/" + name + ".json", PathOf(*handler),
                   "handles pointer events, but the scene has no EventSystem");
    }
}

}  // namespace

void SceneRules::Check(ContentFaults& faults) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(engine::Application::dataPath()) / "Scenes";
    std::error_code error;
    // A missing or unreadable Scenes folder adds no fault.
    if (!fs::is_directory(folder, error)) return;
    std::vector<fs::path> scenes;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            scenes.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the fault order the same between runs.
    std::sort(scenes.begin(), scenes.end());
    for (const fs::path& scene : scenes) CheckScene(scene.stem().string(), faults);
}
