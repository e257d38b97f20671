/*
 * Validates the paths and names in a bundle's stamp before the stamp is used. Check stops at the
 * first fault and returns its text, prefixed with the field name; nullopt means the stamp passed.
 */
#include "framework/core/resource/AssetbundleStamp.h"

#include "engine/assets/AssetPath.h"

namespace {

std::optional<std::string> CheckPath(const std::string& path, std::string_view field) {
    if (auto fault = engine::AssetPath::Refusal(path)) return std::string(field) + " " + *fault;
    return std::nullopt;
}

// The path rules come first, so "../a.assetbundle" is refused as a path before its ending is
// looked at.
std::optional<std::string> CheckBundleName(const std::string& name, std::string_view field) {
    if (auto fault = CheckPath(name, field)) return fault;
    if (!name.ends_with(".assetbundle"))
        return std::string(field) + " \"" + name + "\" is no bundle name (\".assetbundle\")";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AssetbundleStamp::Check() const {
    // An empty main path skips the check instead of being refused.
    if (!mMainPre.empty()) {
        if (auto fault = CheckPath(mMainPre, "mMainPre")) return fault;
    }
    for (const std::string& name : mResourceNames)
        if (auto fault = CheckPath(name, "mResourceNames")) return fault;
    for (const std::string& name : mMaterial)
        if (auto fault = CheckPath(name, "mMaterial")) return fault;
    for (const std::string& name : mDependName)
        if (auto fault = CheckBundleName(name, "mDependName")) return fault;
    for (const std::string& name : mSubReourceName)
        if (auto fault = CheckBundleName(name, "mSubReourceName")) return fault;
    // ResourceBundlePool indexes mMaterial and mPropertyName by a position in mSubReourceName, so
    // two sources with one material would read past the end.
    if (mMaterial.size() != mSubReourceName.size() ||
        mPropertyName.size() != mSubReourceName.size())
        return std::string("mMaterial, mPropertyName and mSubReourceName differ in length");
    return std::nullopt;
}
