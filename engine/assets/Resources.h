#pragma once
// Assets loaded by resource path from the resource root (AssetPath.h), and owned here.
//
//   Sprite* icon = Resources::Load<Sprite>("Sprites/Icons/sword");
//
// Load<T>(path) reads the first file named path + one of T's extensions, in this order:
//   GameObject        .json                 an object template, kept outside every scene
//                                           (TemplateFile.h; the form is in assets/README.md)
//   ScriptableObject  .json                 a definition object of the described type T
//   (derived types)                         (ScriptableObject.h)
//   TextAsset         .json, .txt, .bytes   the file's text and bytes
//   Texture2D         .png                  the pixels
//   Sprite            .png                  the whole texture, or what "<name>.sprite.json" says
//   CurveAsset        .json                 an AnimationCurve in its JSON form
//   AudioClip         .wav, .ogg            a sound (engine/audio/AudioClip.h)
//   (component types) .json                 the template's root component of that type, the
//                                           first one "is a" T as GetComponent finds it
// The same path and type always give the same object. One file may be loaded as several types
// (a .png as Texture2D and as Sprite, whose texture is then that same Texture2D; a .json as
// TextAsset and as a template), each its own asset. None, with one error line, for: a refused
// path (AssetPath.h); no file of that name ("Resources: nothing at \"x\""); files of that name
// that are not a T ("Resources: \"x\" is not a Texture2D"); a file that cannot be read as a T
// (the reader's line, naming the file; a file that refers to itself while it loads is one); a
// template whose root has no T ("Resources: \"x\" has no T at its root").
// Failures are not remembered: the next Load tries again.
//
// Raw pointers to assets are valid until UnloadUnusedAssets; keep a Ref<T> across frames.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetKind.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TemplateFile.h"
#include "engine/scene/Component.h"

#define CF_ASSET_KIND_CONCAT_(a, b) a##b
#define CF_ASSET_KIND_CONCAT(a, b) CF_ASSET_KIND_CONCAT_(a, b)
#define CF_ASSET_KIND(Type)                                                           \
    [[maybe_unused]] static const bool CF_ASSET_KIND_CONCAT(cfAssetKind_, __LINE__) = \
        ::engine::Resources::RegisterKind<Type>()

namespace engine {

class Asset;
class Object;

class Resources {
public:
    template <typename T>
    static T* Load(std::string_view path) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return dynamic_cast<T*>(LoadRootComponent(path, ComponentMatch<T>()));
        } else {
            return static_cast<T*>(LoadAs(path, KindOf<T>()));
        }
    }

    // Every T directly in `folder` (not in its subfolders), sorted by name in byte order. ""
    // is the resource root. Files with one of T's extensions that cannot be read as a T are left
    // out, each with its error line. A missing or refused folder gives an empty list and one
    // error line.
    template <typename T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> assets;
        if constexpr (std::is_base_of_v<Component, T>) {
            for (Object* component : LoadAllRootComponents(folder, ComponentMatch<T>())) {
                assets.push_back(dynamic_cast<T*>(component));
            }
        } else {
            for (Object* asset : LoadAllAs(folder, KindOf<T>())) {
                assets.push_back(static_cast<T*>(asset));
            }
        }
        return assets;
    }

    // The load happens at the start of a later frame (AsyncOperation.h); the request then holds
    // the asset, or none after the error line a Load would write.
    template <typename T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return ResourceRequest::Start(path, KindOf<T>());
    }

    // Frees every loaded or run-time asset that no Ref refers to. A Ref held anywhere (a
    // component's field, a routine, a sprite's texture, a finished ResourceRequest) keeps its
    // asset loaded; raw pointers do not count. Object templates stay loaded whatever refers to
    // them, because later loads must give the same object with its run-time changes. Repeats
    // until nothing more is freed, so a texture that only a freed sprite used goes too.
    static void UnloadUnusedAssets();

    // Takes an asset made at run time (Sprite::Create); it is freed by Destroy or, once nothing
    // refers to it, by UnloadUnusedAssets.
    static Asset* AddRuntimeAsset(std::unique_ptr<Asset> asset);

    // Frees every asset (between tests, at shutdown).
    static void UnloadAll();

    // An asset of `kind` read from `file` (usually bytes held in memory, AssetFile::contents)
    // and owned by the caller, not by Resources: an asset bundle's assets. An asset loaded so
    // carries file.resourcePath and is shared like a loaded one (Destroy refuses it). Null after
    // the reader's error line. Loads of other assets it refers to go through Load.
    static std::unique_ptr<Object> LoadDetached(const AssetKind& kind, const AssetFile& file);

    // What Load reads for `path` as `kind`, read afresh (whether or not one is loaded), owned by
    // the caller and not kept: a tree that a scene takes as it is, where a kept template would
    // only be copied. Null after Load's error line.
    static std::unique_ptr<Object> LoadUnkept(std::string_view path, const AssetKind& kind);
    // Whether Load has an asset of `kind` loaded under `path`.
    static bool IsLoaded(std::string_view path, const AssetKind& kind);

    // The untyped forms of Load and LoadAll.
    static Object* LoadAs(std::string_view path, const AssetKind& kind);
    static std::vector<Object*> LoadAllAs(std::string_view folder, const AssetKind& kind);

    // What Load and LoadAll look for on a template's root, for a component type.
    struct ComponentQuery {
        bool (*matches)(const Component& component) = nullptr;
        const std::string& (*typeName)() = nullptr;  // for the error line
    };
    template <typename T>
    static ComponentQuery ComponentMatch() {
        return {[](const Component& component) {
                    return dynamic_cast<const T*>(&component) != nullptr;
                },
                []() -> const std::string& { return TypeOf<T>().shortName(); }};
    }
    static Component* LoadRootComponent(std::string_view path, const ComponentQuery& query);
    static std::vector<Component*> LoadAllRootComponents(std::string_view folder,
                                                         const ComponentQuery& query);

    template <typename T>
    static const AssetKind& KindOf() {
        if constexpr (std::is_same_v<T, GameObject>) {
            return TemplateFile::Kind();
        } else if constexpr (std::is_base_of_v<ScriptableObject, T>) {
            return DefinitionKind(TypeOf<T>());
        } else {
            return T::Kind();
        }
    }
    // The kind of the definition type `type` (a described class derived from ScriptableObject).
    static const AssetKind& DefinitionKind(const TypeInfo& type);
    // The kind that an asset reference to the C++ type `type` loads, or null when it is no asset
    // class Load can read.
    static const AssetKind* KindFor(const std::type_info& type);

    // Makes KindFor know the asset class T, whose kind is T::Kind(). Resources keeps no list of
    // the asset classes, which live in this folder and above it (curves and controllers in anim,
    // materials in render): each registers itself with one line in its own .cpp, at global
    // scope, which runs while the program starts:
    //     CF_ASSET_KIND(engine::Texture2D);
    template <typename T>
    static bool RegisterKind() {
        return RegisterKind(typeid(T), &T::Kind);
    }
    static bool RegisterKind(const std::type_info& type, const AssetKind& (*kind)());

    // The file Load would read for `path` as `kind`; nullopt after the error line Load writes.
    static std::optional<AssetFile> Locate(std::string_view path, const AssetKind& kind);
    // The same file without a line when there is none: for reading a file ahead of its Load.
    static std::optional<std::filesystem::path> FileOf(std::string_view path,
                                                       const AssetKind& kind);

    // Whether a file of T's kind is at `path` (or was, when loaded: Load answers it), without a
    // line when there is none (to whom a missing asset is an answer, not a fault). A refused path
    // is no file either; what the file holds is not looked at, so Load may still refuse it.
    template <typename T>
    static bool Exists(std::string_view path) {
        return ExistsAs(path, KindOf<T>());
    }
    static bool ExistsAs(std::string_view path, const AssetKind& kind);

private:
    friend class Asset;
    static void FreeRuntimeAsset(Asset* asset);
    static std::vector<std::string> PathsIn(std::string_view folder, const AssetKind& kind);
};

}  // namespace engine
