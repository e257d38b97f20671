#pragma once
// The descriptor every asset bundle carries under the name "DependentAssetbundleStamp" (the
// entry "DependentAssetbundleStamp.json", a JSON object of these fields): how its main asset
// is loaded, the bundles it depends on, and the texture bundles to set on its materials.
//
// Its paths are confined to the bundle (Check): the main asset, the resource names and the
// materials are resource paths (AssetPath's rules: no "..", no absolute paths, no empty or "."
// segments) looked up inside the bundle; the dependency and texture-source names are bundle
// file names ending in ".assetbundle" under the same rules, read from the bundle folder; the
// three texture lists run in parallel and must be equally long.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <optional>
#include <string>
#include <vector>

enum class enumAssetbundleStampType {
    None = 0,
    Texture2D = 1,
    Character = 2,
    Animation = 3,
    Effect = 4,
    UI = 5,
    Scene = 6,
    Sound = 7,
    Prefab = 8,
    Script = 9
};
BOOST_DESCRIBE_ENUM(enumAssetbundleStampType, None, Texture2D, Character, Animation, Effect, UI,
                    Scene, Sound, Prefab, Script)

struct AssetbundleStamp {
    static constexpr const char* kAssetName = "DependentAssetbundleStamp";

    enumAssetbundleStampType mType = enumAssetbundleStampType::None;
    int mSubType = 0;
    std::vector<std::string> mResourceNames;
    std::string mMainPre;
    std::vector<std::string> mDependName;
    // Entry i: the main texture of bundle mSubReourceName[i] goes on material mMaterial[i]
    // under the shader property mPropertyName[i].
    std::vector<std::string> mMaterial;
    std::vector<std::string> mPropertyName;
    std::vector<std::string> mSubReourceName;

    // Why the stamp's paths break the rules above, or nullopt when they keep them.
    std::optional<std::string> Check() const;
};
BOOST_DESCRIBE_STRUCT(AssetbundleStamp, (),
                      (mType, mSubType, mResourceNames, mMainPre, mDependName, mMaterial,
                       mPropertyName, mSubReourceName))
