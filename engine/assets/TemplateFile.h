#pragma once
// Object templates: one object tree per file, "<path>.json", in the JSON form described in
// assets/README.md (names, active flags, layers, tags, local placement, components by registered
// type name with their field values, children; references by local id inside the file and by
// path to other assets). Resources::Load<GameObject>(path) gives the template's root, kept
// outside every scene (so never active, and never destroyed) until shutdown; Object::Instantiate
// copies it into a scene. Scenes are files of the same form with several roots (SceneFile.h).
//
// A scene's object may instead be a template instance, made when the scene is read:
//   {"template": "Prefab/Fight/TopFightMode", "name": "TopFightMode", "id": 3,
//    "transform": {"localPosition": {"x": 0, "y": 2, "z": 0}}}
// a copy of the template's whole tree, as Instantiate makes it (references inside the tree turned
// to the copy), keeping the template root's name unless "name" gives one; the "transform" members
// given replace the template root's, the others stay; "id" lets the file's references name the
// instance's root. No other member is allowed, and templates themselves hold no instances (so no
// template can hold itself). A template that does not load is its own error line, then the
// scene's, naming the place. A template that is not loaded yet is read afresh for its first
// instance in the scene, and that tree is the instance (the same objects a copy would give,
// without building a template only to copy it; it is not kept, so a later Load reads it again);
// a loaded one, or a later instance of the same path, is copied from the loaded template.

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
    // `instances`: whether objects may be template instances (scenes only).
    static std::optional<std::vector<std::unique_ptr<GameObject>>> BuildTrees(
        const std::vector<const nlohmann::ordered_json*>& roots, const AssetFile& file,
        const std::string& defaultRootName, bool instances = false);
};

}  // namespace engine
