#pragma once
// Scene files: "Scenes/<name>.json" below the resource root, holding the scene's root objects in
// the template form (assets/README.md), sharing one space of local ids:
//   {"roots": [{"name": "Main Camera", ...}, {"name": "Canvas", ...}]}
// Any of them may be a template instance, {"template": path} with its name and placement
// (TemplateFile.h), copied from the template when the file is read. The templates it instances
// that are not loaded yet are read and parsed on worker threads while the trees before them are
// built (JsonReadAhead.h); the building itself stays on the calling thread.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class GameObject;

struct SceneFile {
    using Roots = std::vector<std::unique_ptr<GameObject>>;

    // The scene's root objects, built outside every scene (so never active and never woken),
    // for a caller that looks at a scene without showing it (the content check). nullopt after
    // one error line when the file is missing or broken.
    static std::optional<Roots> Build(std::string_view name);
    // Reads and builds the scene's objects now; at the start of the next frame (AsyncOperation.h)
    // they replace the active scene's objects, except those that survive scene loads, and get
    // Awake and OnEnable root by root. All the roots are in the scene before the first one
    // wakes, the later ones not yet active: a root's Awake finds them among the scene's roots
    // (Scene::roots), not with GameObject::Find, which sees active objects only. False, with one
    // error line and nothing changed, when the file is missing or broken.
    static bool Load(std::string_view name);
    // Load, giving the switch to come (null instead of false).
    static std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name);
};

}  // namespace engine
