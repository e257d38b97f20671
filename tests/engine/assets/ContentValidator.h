#pragma once
// The content validator: every scene (Scenes/*.json) and every template (Prefab/**/*.json) below
// the resource root is walked, and each name it refers to must exist: each component's type is a
// registered component type, each field name is a field of it, each asset path loads as the
// asset its field holds ("Sprites/x" in a Ref<Sprite>, "Materials/x" in a list of materials),
// each {"asset": path} is a template, each {"ref": id} an id of the same file. Afterwards the
// file is loaded as a whole, so what the loader refuses is reported too. One line per fault:
//   Scenes/Sample.json: Canvas/Panel component 1 (engine.Image) field "sprite": no Sprite at
//   "Sprites/gone"

#include <filesystem>
#include <string>
#include <vector>

namespace assets_testing {

struct ContentValidator {
    // The faults below the resource root that Application::SetPaths set, in file order.
    static std::vector<std::string> CheckAll();
};

}  // namespace assets_testing
