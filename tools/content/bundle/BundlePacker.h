#pragma once
// Packs folders of the game's content into asset bundles (framework/core/resource/AssetBundle.h)
// and writes the bundle list.
//
//   BundlePacker::PackFolder(assetsRoot, "Bundles/hero", outputFolder)
//     -> <outputFolder>/hero.assetbundle
//
// A bundle folder holds its assets and a stamp file "DependentAssetbundleStamp.json"
// (AssetbundleStamp.h: type, main asset, dependencies, texture bundles, materials and property
// names). Every file of the folder and its subfolders goes into the archive under its resource
// path, relative to the assets root with its extension ("Bundles/hero/Hero.json"); the stamp is
// checked (AssetbundleStamp::Check, every named asset present in the folder) and stored as the
// entry "DependentAssetbundleStamp.json". The bundle is named after the folder's last name.
//
// The bundle list, "<outputFolder>/bundles.json", names every bundle of the output folder with
// its dependencies and texture bundles, in name order; PackFolders rewrites it.
//
// The usual output folder is ResourcePath's bundle folder: "<parent of the assets root>/
// ClientRes/Assetbundles_WebPlayer/" (DefaultOutput). Failures write one error line and give
// false; nothing is written for a folder that fails.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct BundlePacker {
    static constexpr const char* kListName = "bundles.json";

    static std::filesystem::path DefaultOutput(const std::filesystem::path& assetsRoot);
    static bool PackFolder(const std::filesystem::path& assetsRoot, std::string_view folder,
                           const std::filesystem::path& outputFolder);
    // Every folder, then the bundle list; false when any failed (the others are still packed).
    static bool PackFolders(const std::filesystem::path& assetsRoot,
                            const std::vector<std::string>& folders,
                            const std::filesystem::path& outputFolder);
    static bool WriteBundleList(const std::filesystem::path& outputFolder);
    // A zip archive of the given entries (name -> bytes), unchecked; written beside the target
    // first and then moved over it.
    static bool WriteArchive(const std::filesystem::path& target,
                             const std::map<std::string, std::string>& entries);
};
