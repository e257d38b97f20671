// Asset bundles (zip archives): any bytes give a bundle within its bounds or none, never a crash;
// a bundle's assets load by their own paths or not at all, and a path outside the resource path
// rules gives nothing, whatever the archive holds.

#include <initializer_list>

#include "engine/assets/TextAsset.h"
#include "engine/loop/PlayerLoop.h"
#include "framework/core/resource/AssetBundle.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    fuzzing::Folders();
    const std::shared_ptr<AssetBundle> bundle =
        AssetBundle::LoadFromMemory("fuzz.assetbundle", fuzzing::AsText(data, size));
    if (!bundle) return 0;
    fuzzing::Require(bundle->entryCount() <= AssetBundle::kMaxEntries, "a bundle is bounded");
    for (const char* path : {"Prefab/Hero", "Text/readme", "DependentAssetbundleStamp"})
        bundle->LoadAssetUntyped(path);
    for (const char* path : {"../inside", "/inside", "Text/../../inside"}) {
        fuzzing::Require(bundle->LoadAsset<engine::TextAsset>(path) == nullptr,
                         "a path outside the rules gives nothing");
    }
    bundle->Unload();
    engine::PlayerLoop::Reset();
    return 0;
}
