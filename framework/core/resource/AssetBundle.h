#pragma once
// An asset bundle: a zip archive of asset files kept under their resource paths
// ("Prefab/Hero.json", "Textures/skin.png") and the stamp entry
// "DependentAssetbundleStamp.json" (AssetbundleStamp.h); tools/content packs them.
//
//   auto create = AssetBundle::LoadFromMemoryAsync("hero.assetbundle", bytes);
//   ... once create->isDone(): create->assetBundle() (null after its error line)
//   auto* hero = bundle->LoadAsset<engine::GameObject>("Prefab/Hero");
//
// A bundle is read whole when it is made: at most kMaxEntries entries and kMaxBytes of
// unpacked data; a damaged or oversized archive gives no bundle and the one error line
// "AssetBundle: \"<name>\" cannot be read: <why>". Assets are loaded by resource path and kind
// from the bundle's own entries (the first entry named path + one of the kind's extensions),
// never from the resource root; the same path and kind give the same object. The bundle owns
// what it loaded; Unload frees all of it (every Ref to it then reads as empty). Paths that break
// the resource path rules, and paths the bundle lacks, give none with one error line.
// Asynchronous operations are done at the start of a later frame (engine/core/AsyncOperation.h).

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/AssetKind.h"
#include "engine/assets/Resources.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    static constexpr std::size_t kMaxEntries = 4096;
    static constexpr std::size_t kMaxBytes = 64u * 1024u * 1024u;

    // The bundle of the archive's bytes; null after one error line.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string name, std::string_view bytes);
    static std::shared_ptr<class AssetBundleCreateRequest> LoadFromMemoryAsync(std::string name,
                                                                               std::string bytes);

    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& name() const { return mName; }
    // The entry of that file name ("Prefab/Hero.json"), or null.
    const std::string* Entry(std::string_view fileName) const;
    std::size_t entryCount() const { return mEntries.size(); }

    engine::Object* LoadAsset(std::string_view path, const engine::AssetKind& kind);
    template <typename T>
    T* LoadAsset(std::string_view path) {
        return static_cast<T*>(LoadAsset(path, engine::Resources::KindOf<T>()));
    }
    // The asset of that path whatever its kind: a text asset when an entry has one of the text
    // extensions, else a texture.
    engine::Object* LoadAssetUntyped(std::string_view path);
    std::shared_ptr<class AssetBundleRequest> LoadAssetAsync(std::string path,
                                                             const engine::AssetKind& kind);

    // Frees every asset loaded from the bundle.
    void Unload();

private:
    explicit AssetBundle(std::string name) : mName(std::move(name)) {}
    const engine::AssetKind* KindWithEntry(std::string_view path,
                                           std::initializer_list<const engine::AssetKind*> kinds);

    std::string mName;
    engine::OrderedMap<std::string, std::shared_ptr<const std::string>> mEntries;
    std::map<std::pair<const engine::AssetKind*, std::string>, std::unique_ptr<engine::Object>>
        mLoaded;
};

// The asynchronous creation of a bundle from bytes.
class AssetBundleCreateRequest final : public engine::AsyncOperation {
public:
    // Null until done, and after a failure.
    const std::shared_ptr<AssetBundle>& assetBundle() const { return mBundle; }

private:
    friend class AssetBundle;
    static std::shared_ptr<AssetBundleCreateRequest> Start(std::string name, std::string bytes);
    AssetBundleCreateRequest(std::string name, std::string bytes)
        : mName(std::move(name)), mBytes(std::move(bytes)) {}
    void Advance() override;

    std::string mName;
    std::string mBytes;
    std::shared_ptr<AssetBundle> mBundle;
};

// The asynchronous load of one asset from a bundle; none when the bundle was unloaded first.
class AssetBundleRequest final : public engine::AsyncOperation {
public:
    engine::Object* asset() const { return mAsset.get(); }

private:
    friend class AssetBundle;
    static std::shared_ptr<AssetBundleRequest> Start(std::weak_ptr<AssetBundle> bundle,
                                                     std::string path,
                                                     const engine::AssetKind& kind);
    AssetBundleRequest(std::weak_ptr<AssetBundle> bundle, std::string path,
                       const engine::AssetKind& kind)
        : mBundle(std::move(bundle)), mPath(std::move(path)), mKind(&kind) {}
    void Advance() override;

    std::weak_ptr<AssetBundle> mBundle;
    std::string mPath;
    const engine::AssetKind* mKind;
    engine::Ref<engine::Object> mAsset;
};
