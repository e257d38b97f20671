#pragma once
// Object templates: one object tree per file, "<path>.json", in the JSON form described in
// assets/README.md (names, active flags, layers, tags, local placement, components by registered
// type name with their field values, children; references by local id inside the file and by
// path to other assets). Resources::Load<GameObject>(path) gives the template's root, kept
// outside every scene (so never active, and never destroyed) until shutdown; Object::Instantiate
// copies it into a scene. Scenes are files of the same form with several roots (SceneFile.h).

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace engine {

class GameObject;

struct TemplateFile {
    static constexpr int kMaxDepth = 64;  // levels of children below a root

    static const AssetKind& Kind();

    // The trees of `roots`, each the JSON form of one object, built outside every scene; the
    // roots share one space of local ids, and a root without "name" is called `defaultRootName`.
    // nullopt after one error line naming the file and the place of the fault.
    static std::optional<std::vector<std::unique_ptr<GameObject>>> BuildTrees(
        const std::vector<const nlohmann::ordered_json*>& roots, const AssetFile& file,
        const std::string& defaultRootName);
};

}  // namespace engine
