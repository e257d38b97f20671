/*
 * Builds the JsonReader hooks that turn references in content JSON into live objects. A Ref
 * written as a one-member object goes through Resolve, which looks its id up in the caller's map
 * or loads a template, then lets Pick match what it found against the Ref's type. References to
 * assets by path go through LoadAsset instead. In both hooks nullopt means that the reference
 * could not be resolved.
 */
#include "engine/assets/AssetReferences.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// `object` when the Ref takes it, else its object's first component that the Ref takes.
std::optional<Object*> Pick(const TypeInfo& refType, Object* object) {
    const RefOps& ref = *refType.ref();
    if (ref.accepts(object)) return object;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        for (const auto& component : gameObject->components()) {
            if (ref.accepts(component.get())) return component.get();
        }
    }
    return std::nullopt;
}

std::optional<Object*> Resolve(const LocalIds* localIds, const TypeInfo& refType,
                               const Json& value) {
    // Exactly one member is required, so {"ref": 4, "asset": "Prefab/Hit"} is refused instead of
    // one form silently winning.
    if (!value.is_object() || value.size() != 1) return std::nullopt;
    if (const auto id = value.find("ref"); id != value.end()) {
        if (!localIds || !id->is_number_integer()) return std::nullopt;
        const auto found = localIds->find(id->get<std::int64_t>());
        if (found == localIds->end()) return std::nullopt;
        return Pick(refType, found->second);
    }
    if (const auto path = value.find("asset"); path != value.end() && path->is_string()) {
        GameObject* root = Resources::Load<GameObject>(path->get<std::string>());
        if (!root) return std::nullopt;
        return Pick(refType, root);
    }
    return std::nullopt;
}

std::optional<Object*> LoadAsset(const TypeInfo& refType, std::string_view path) {
    const AssetKind* kind = Resources::KindFor(*refType.ref()->target);
    if (!kind) return std::nullopt;
    Object* asset = Resources::LoadAs(path, *kind);
    if (!asset) return std::nullopt;
    return asset;
}

}  // namespace

JsonReadOptions AssetReferences::ReadOptions(const LocalIds* localIds) {
    JsonReadOptions options;
    options.logErrors = false;
    // Captures the pointer, not the map: the map must outlive every read made with these options,
    // and ids added to it later are still found.
    options.resolveReference = [localIds](const TypeInfo& refType, const Json& value) {
        return Resolve(localIds, refType, value);
    };
    options.loadAsset = &LoadAsset;
    return options;
}

}  // namespace engine
