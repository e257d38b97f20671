#include "engine/assets/Resources.h"

#include <algorithm>
#include <set>
#include <string>
#include <system_error>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetPath.h"
#include "engine/log/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using AssetsByPath = std::unordered_map<std::string, std::unique_ptr<Object>>;

struct Store {
    std::unordered_map<const AssetKind*, AssetsByPath> loaded;
    std::vector<std::unique_ptr<Object>> madeAtRunTime;
    // The loads under way, innermost last: a file that refers to itself is caught here.
    std::vector<std::pair<const AssetKind*, std::string>> loading;
    // One kind per definition type, made on first use.
    std::unordered_map<const TypeInfo*, std::unique_ptr<AssetKind>> definitionKinds;
    // The asset classes, as they registered themselves while the program started.
    std::unordered_map<std::type_index, const AssetKind& (*)()> registeredKinds;
};

// Never destroyed by static destruction: freeing templates then would reach engine state that
// may already be gone. UnloadAll frees everything at shutdown.
Store& TheStore() {
    static auto* store = new Store();
    return *store;
}

// The asset loaded under `key` as `kind`, or null.
Object* FindLoaded(Store& store, const AssetKind& kind, const std::string& key) {
    const auto kindAssets = store.loaded.find(&kind);
    if (kindAssets == store.loaded.end()) return nullptr;
    const auto found = kindAssets->second.find(key);
    return found == kindAssets->second.end() ? nullptr : found->second.get();
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

void LogRefused(const std::string& reason) {
    Debug::LogError("Resources: refused " + reason);
}

void LogOutsideRoot(std::string_view path) {
    LogRefused(Quoted(path) + ": it leads outside the resource root");
}

bool HasExtension(const AssetKind& kind, const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return std::find(kind.extensions.begin(), kind.extensions.end(), extension) !=
           kind.extensions.end();
}

// Whether some file has the path's last name, whatever its extension.
bool AnyFileNamed(const std::filesystem::path& root, const std::filesystem::path& pathBelowRoot) {
    const ResolvedFile folder = AssetPath::Resolve(root, root / pathBelowRoot.parent_path());
    if (folder.status != ResolvedFile::Status::Found) return false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path, error)) {
        if (entry.path().stem() == pathBelowRoot.filename() && entry.is_regular_file(error)) {
            return true;
        }
    }
    return false;
}

// The first file of `relative` with one of the kind's extensions, in their order: Found (a
// regular file), Outside (the first candidate that leads out of the root), or Missing.
ResolvedFile FirstFileOf(const std::filesystem::path& root, const std::string& relative,
                         const AssetKind& kind) {
    for (std::string_view extension : kind.extensions) {
        ResolvedFile file = AssetPath::Resolve(root, root / (relative + std::string(extension)));
        if (file.status == ResolvedFile::Status::Outside) return file;
        std::error_code error;
        if (file.status == ResolvedFile::Status::Found &&
            std::filesystem::is_regular_file(file.path, error)) {
            return file;
        }
    }
    return {};
}

bool IsUnreferenced(const Object& object) {
    return object.cell().use_count() == 1;
}

}  // namespace

bool Resources::ExistsAs(std::string_view path, const AssetKind& kind) {
    // What is loaded exists as far as Load is concerned, which answers it from the store: asking
    // the file system again (links resolved, folders read) is what made the question costly.
    if (FindLoaded(TheStore(), kind, std::string(path))) return true;
    return FileOf(path, kind).has_value();
}

std::optional<std::filesystem::path> Resources::FileOf(std::string_view path,
                                                       const AssetKind& kind) {
    if (AssetPath::Refusal(path)) return std::nullopt;
    const auto root = AssetPath::Root();
    if (!root) return std::nullopt;
    ResolvedFile file = FirstFileOf(*root, std::string(path), kind);
    if (file.status != ResolvedFile::Status::Found) return std::nullopt;
    return std::move(file.path);
}

std::optional<AssetFile> Resources::Locate(std::string_view path, const AssetKind& kind) {
    if (auto refusal = AssetPath::Refusal(path)) {
        LogRefused(*refusal);
        return std::nullopt;
    }
    const auto root = AssetPath::Root();
    if (!root) return std::nullopt;
    const std::string relative(path);
    const ResolvedFile file = FirstFileOf(*root, relative, kind);
    if (file.status == ResolvedFile::Status::Outside) {
        LogOutsideRoot(path);
        return std::nullopt;
    }
    if (file.status == ResolvedFile::Status::Found) return AssetFile{relative, file.path, nullptr};
    if (AnyFileNamed(*root, relative)) {
        Debug::LogError("Resources: " + Quoted(path) + " is not a " + kind.typeName);
    } else {
        Debug::LogError("Resources: nothing at " + Quoted(path));
    }
    return std::nullopt;
}

namespace {

// Reads the asset at `key` as `kind`, not yet kept; null after the error line.
std::unique_ptr<Object> ReadAsset(Store& store, const std::string& key, const AssetKind& kind) {
    const auto file = Resources::Locate(key, kind);
    if (!file) return nullptr;
    const auto underWay = std::pair{&kind, key};
    if (std::find(store.loading.begin(), store.loading.end(), underWay) != store.loading.end()) {
        Debug::LogError("Resources: " + Quoted(file->shownName()) +
                        " refers to itself while it loads");
        return nullptr;
    }
    // The loader may load other assets (a sprite its texture, a template the templates it
    // refers to), so nothing of the store is held across the call.
    store.loading.push_back(underWay);
    std::unique_ptr<Object> object = kind.load(*file);
    store.loading.pop_back();
    return object;
}

}  // namespace

Object* Resources::LoadAs(std::string_view path, const AssetKind& kind) {
    Store& store = TheStore();
    const std::string key(path);
    if (Object* loaded = FindLoaded(store, kind, key)) return loaded;
    std::unique_ptr<Object> object = ReadAsset(store, key, kind);
    if (!object) return nullptr;
    if (auto* loadedAsset = dynamic_cast<Asset*>(object.get())) loadedAsset->resourcePath_ = key;
    Object* result = object.get();
    store.loaded[&kind][key] = std::move(object);
    return result;
}

std::unique_ptr<Object> Resources::LoadUnkept(std::string_view path, const AssetKind& kind) {
    const std::string key(path);
    std::unique_ptr<Object> object = ReadAsset(TheStore(), key, kind);
    if (auto* loadedAsset = dynamic_cast<Asset*>(object.get())) loadedAsset->resourcePath_ = key;
    return object;
}

bool Resources::IsLoaded(std::string_view path, const AssetKind& kind) {
    return FindLoaded(TheStore(), kind, std::string(path)) != nullptr;
}

std::unique_ptr<Object> Resources::LoadDetached(const AssetKind& kind, const AssetFile& file) {
    std::unique_ptr<Object> object = kind.load(file);
    if (auto* loadedAsset = dynamic_cast<Asset*>(object.get()))
        loadedAsset->resourcePath_ = file.resourcePath;
    return object;
}

const AssetKind& Resources::DefinitionKind(const TypeInfo& type) {
    auto& kinds = TheStore().definitionKinds;
    auto& kind = kinds[&type];
    if (!kind) {
        kind = std::make_unique<AssetKind>(AssetKind{
            type.fullName(),
            {".json"},
            [&type](const AssetFile& file) { return ScriptableObject::LoadFrom(type, file); },
            true});
    }
    return *kind;
}

bool Resources::RegisterKind(const std::type_info& type, const AssetKind& (*kind)()) {
    TheStore().registeredKinds[std::type_index(type)] = kind;
    return true;
}

const AssetKind* Resources::KindFor(const std::type_info& type) {
    const auto& registered = TheStore().registeredKinds;
    if (const auto found = registered.find(std::type_index(type)); found != registered.end()) {
        return &found->second();
    }
    const TypeInfo* described = TypeRegistry::FindByCppType(type);
    if (described && described->IsAssignableTo(TypeOf<ScriptableObject>())) {
        return &DefinitionKind(*described);
    }
    return nullptr;
}

namespace {

// The root component of a loaded template that the query accepts; null, with the error line,
// when the root has none.
Component* RootComponent(const Object& loaded, std::string_view path,
                         const Resources::ComponentQuery& query) {
    const auto& root = static_cast<const GameObject&>(loaded);
    for (const auto& component : root.components()) {
        if (query.matches(*component)) return component.get();
    }
    Debug::LogError("Resources: " + Quoted(path) + " has no " + query.typeName() + " at its root");
    return nullptr;
}

}  // namespace

Component* Resources::LoadRootComponent(std::string_view path, const ComponentQuery& query) {
    const Object* root = LoadAs(path, TemplateFile::Kind());
    return root ? RootComponent(*root, path, query) : nullptr;
}

std::vector<Component*> Resources::LoadAllRootComponents(std::string_view folder,
                                                         const ComponentQuery& query) {
    std::vector<Component*> found;
    for (const std::string& path : PathsIn(folder, TemplateFile::Kind())) {
        if (Component* component = LoadRootComponent(path, query)) found.push_back(component);
    }
    return found;
}

// The resource paths of the files of `kind` directly in `folder`, sorted by name in byte order;
// empty after the error line of a missing or refused folder.
std::vector<std::string> Resources::PathsIn(std::string_view folder, const AssetKind& kind) {
    if (auto refusal = AssetPath::Refusal(folder, true)) {
        LogRefused(*refusal);
        return {};
    }
    const auto root = AssetPath::Root();
    if (!root) return {};
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    const ResolvedFile dir = AssetPath::Resolve(*root, *root / prefix);
    if (dir.status == ResolvedFile::Status::Outside) {
        LogOutsideRoot(folder);
        return {};
    }
    std::error_code error;
    if (dir.status != ResolvedFile::Status::Found ||
        !std::filesystem::is_directory(dir.path, error)) {
        Debug::LogError("Resources: no folder " + Quoted(folder));
        return {};
    }

    std::set<std::string> names;  // sorted, and a name with two matching files counts once
    for (const auto& entry : std::filesystem::directory_iterator(dir.path, error)) {
        if (entry.is_regular_file(error) && HasExtension(kind, entry.path())) {
            names.insert(entry.path().stem().string());
        }
    }
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(prefix + name);
    return paths;
}

std::vector<Object*> Resources::LoadAllAs(std::string_view folder, const AssetKind& kind) {
    std::vector<Object*> assets;
    for (const std::string& path : PathsIn(folder, kind)) {
        if (Object* asset = LoadAs(path, kind)) assets.push_back(asset);
    }
    return assets;
}

void Resources::UnloadUnusedAssets() {
    Store& store = TheStore();
    bool freedAny = true;
    while (freedAny) {
        freedAny = false;
        for (auto& [kind, assets] : store.loaded) {
            if (kind->staysLoaded) continue;
            freedAny |= std::erase_if(assets, [](const auto& entry) {
                            return IsUnreferenced(*entry.second);
                        }) > 0;
        }
        freedAny |= std::erase_if(store.madeAtRunTime,
                                  [](const auto& asset) { return IsUnreferenced(*asset); }) > 0;
    }
}

Asset* Resources::AddRuntimeAsset(std::unique_ptr<Asset> asset) {
    Asset* added = asset.get();
    TheStore().madeAtRunTime.push_back(std::move(asset));
    return added;
}

void Resources::FreeRuntimeAsset(Asset* asset) {
    std::erase_if(TheStore().madeAtRunTime,
                  [asset](const auto& owned) { return owned.get() == asset; });
}

void Resources::UnloadAll() {
    Store& store = TheStore();
    // Moved out first: freeing an asset must not meet a half-cleared store.
    auto loaded = std::move(store.loaded);
    auto madeAtRunTime = std::move(store.madeAtRunTime);
    store.loaded.clear();
    store.madeAtRunTime.clear();
}

}  // namespace engine
