/*
 * Turns content folders into zip archives and then indexes what lies in the output folder. Packing
 * reads a folder's files into a sorted map of names to bytes, checks the stamp against that map,
 * and only then touches the output folder. The archive borrows the map's bytes until it is closed.
 * The list is built by opening the finished bundles again, not from what was just packed, so it
 * has to be written after them and also covers bundles of earlier runs.
 */
#include "tools/content/bundle/BundlePacker.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>

#include "engine/assets/AssetPath.h"
#include "engine/assets/FileBytes.h"
#include "engine/reflect/JsonReader.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/resource/AssetBundle.h"
#include "framework/core/resource/AssetbundleStamp.h"
#include "framework/core/resource/ZipLibrary.h"
#include "framework/core/save/JsonRW.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".assetbundle";

bool Fail(const std::string& why) {
    Ex::logError("BundlePacker: " + why);
    return false;
}

// Reads, parses, fills and checks the stamp in turn, stopping at the first step that fails. Only
// then is `why` set, with the file's path in it; nothing is logged here.
std::optional<AssetbundleStamp> ReadStampFile(const fs::path& file, std::string& why) {
    std::string failure;
    const std::optional<std::string> text = engine::FileBytes::Read(file, failure);
    if (!text) {
        why = "cannot read " + file.generic_string() + ": " + failure;
        return std::nullopt;
    }
    std::string error;
    const std::optional<nlohmann::ordered_json> json = JsonRW::Parse(*text, &error);
    AssetbundleStamp stamp;
    engine::JsonReadOptions options;
    // The reason goes back through `why` and the caller logs it, so the reader's own logging is
    // off to avoid a second line.
    options.logErrors = false;
    if (!json) {
        why = file.generic_string() + ": " + error;
        return std::nullopt;
    }
    const engine::JsonReadResult read =
        engine::JsonReader::ReadInto(engine::ObjectView::Of(stamp), *json, options);
    if (!read) {
        why = file.generic_string() + ": " + read.ErrorMessage();
        return std::nullopt;
    }
    if (auto fault = stamp.Check()) {
        why = file.generic_string() + ": " + *fault;
        return std::nullopt;
    }
    return stamp;
}

// Whether some entry is named `path` + an extension.
bool HasAsset(const std::map<std::string, std::string>& entries, const std::string& path) {
    // Keys are sorted, so the first one not below "Bundles/hero/Hero." is where a match such as
    // "Bundles/hero/Hero.json" would stand. The slash test turns down "Bundles/hero/Hero.d/a.png",
    // where the dot belongs to a subfolder's name.
    const auto after = entries.lower_bound(path + ".");
    return after != entries.end() && after->first.starts_with(path + ".") &&
           after->first.find('/', path.size()) == std::string::npos;
}

struct ZipDiscard {
    const ZipLibrary* zip;
    void operator()(zip_t* archive) const { zip->Discard(archive); }
};

}  // namespace

bool BundlePacker::WriteArchive(const fs::path& target,
                                const std::map<std::string, std::string>& entries) {
    // The extension is now .partial, so WriteBundleList passes over this file. It lies in the
    // target's own folder, which lets the final rename replace the target in one step.
    const fs::path partial = target.string() + ".partial";
    std::string missing;
    const ZipLibrary* zip = ZipLibrary::Get(missing);
    if (!zip) return Fail("cannot create " + partial.generic_string() + ": " + missing);
    int error = 0;
    std::unique_ptr<zip_t, ZipDiscard> archive(
        zip->Open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error), ZipDiscard{zip});
    if (!archive) return Fail("cannot create " + partial.generic_string());
    for (const auto& [name, contents] : entries) {
        // The last argument 0 leaves the bytes with the caller: libzip reads them from `entries`
        // when closing, so the map has to outlive Close.
        zip_source_t* source =
            zip->SourceBuffer(archive.get(), contents.data(), contents.size(), 0);
        if (!source || zip->FileAdd(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // FileAdd takes over the source only when it succeeds; after a failure it is still
            // ours to free.
            if (source) zip->SourceFree(source);
            return Fail("cannot add " + name + ": " + zip->Strerror(archive.get()));
        }
    }
    // Closing writes the archive and frees it, also on failure when it returns an error.
    if (zip->Close(archive.get()) != 0) return Fail("cannot write " + partial.generic_string());
    // After a successful close the handle is gone, and discarding it as well would free it twice.
    archive.release();
    std::error_code moved;
    fs::rename(partial, target, moved);
    if (moved) return Fail("cannot write " + target.generic_string() + ": " + moved.message());
    return true;
}

fs::path BundlePacker::DefaultOutput(const fs::path& assetsRoot) {
    fs::path root = assetsRoot;
    // A trailing slash leaves an empty last part: "game/Assets/" first becomes "game/Assets", and
    // either spelling then gives "game/ClientRes/Assetbundles_WebPlayer".
    if (!root.has_filename()) root = root.parent_path();
    return root.parent_path() / "ClientRes" / "Assetbundles_WebPlayer";
}

bool BundlePacker::PackFolder(const fs::path& assetsRoot, std::string_view folder,
                              const fs::path& outputFolder) {
    if (auto fault = engine::AssetPath::Refusal(folder, true)) return Fail("folder " + *fault);
    std::error_code error;
    const fs::path root = fs::canonical(assetsRoot, error);
    if (error) return Fail("no assets folder " + assetsRoot.generic_string());
    const fs::path source = root / folder;
    if (!fs::is_directory(source, error)) return Fail("no folder " + source.generic_string());

    std::map<std::string, std::string> entries;
    const std::string stampFile = std::string(AssetbundleStamp::kAssetName) + ".json";
    std::size_t total = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source, error)) {
        if (!entry.is_regular_file()) continue;
        // Stamp files are left out at any depth; the folder's own one is added below from its
        // checked form, under its bare name.
        if (entry.path().filename() == stampFile) continue;
        const std::string name = fs::relative(entry.path(), root).generic_string();
        std::string failure;
        std::optional<std::string> bytes = engine::FileBytes::Read(entry.path(), failure);
        if (!bytes) return Fail("cannot read " + name + ": " + failure);
        total += bytes->size();
        // The `+ 1` counts this file and `>=` keeps a place for the stamp: with a limit of 10, the
        // ninth file still fits and the tenth is refused.
        if (total > AssetBundle::kMaxBytes || entries.size() + 1 >= AssetBundle::kMaxEntries)
            return Fail(std::string(folder) + " is too large for one bundle");
        entries.emplace(name, std::move(*bytes));
    }
    // A walk that could not start yields no files, so the loop is skipped and the error surfaces
    // here.
    if (error) return Fail("cannot list " + source.generic_string() + ": " + error.message());

    std::string why;
    const std::optional<AssetbundleStamp> stamp = ReadStampFile(source / stampFile, why);
    if (!stamp) return Fail(why);
    std::vector<std::string> named = stamp->mMaterial;
    if (!stamp->mMainPre.empty()) named.push_back(stamp->mMainPre);
    for (const std::string& path : named) {
        if (!HasAsset(entries, path)) return Fail(std::string(folder) + " has no asset " + path);
    }
    entries.emplace(stampFile, JsonRW::DoJsonStr(*stamp));

    fs::create_directories(outputFolder, error);
    if (error) return Fail("cannot make " + outputFolder.generic_string());
    // Only the last name counts, so "Bundles/hero" and "Pets/hero" would both be written to
    // hero.assetbundle.
    const std::string bundleName = source.filename().string() + std::string(kExtension);
    return WriteArchive(outputFolder / bundleName, entries);
}

bool BundlePacker::PackFolders(const fs::path& assetsRoot, const std::vector<std::string>& folders,
                               const fs::path& outputFolder) {
    bool packed = true;
    // PackFolder stands left of `&&` so that it runs even after an earlier folder failed; the
    // return line does the same for the list.
    for (const std::string& folder : folders)
        packed = PackFolder(assetsRoot, folder, outputFolder) && packed;
    return WriteBundleList(outputFolder) && packed;
}

bool BundlePacker::WriteBundleList(const fs::path& outputFolder) {
    std::error_code error;
    std::vector<fs::path> bundles;
    for (const fs::directory_entry& entry : fs::directory_iterator(outputFolder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == kExtension)
            bundles.push_back(entry.path());
    }
    if (error) return Fail("cannot list " + outputFolder.generic_string());
    // Directory order is unspecified and the ordered JSON object keeps insertion order, so sorting
    // here fixes the order in the list.
    std::sort(bundles.begin(), bundles.end());
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const fs::path& file : bundles) {
        std::string failure;
        // Each step passes an empty result on to the next, so a failed read, load, stamp lookup or
        // parse ends in the single test of `stamp`.
        const std::optional<std::string> bytes = engine::FileBytes::Read(file, failure);
        const std::shared_ptr<AssetBundle> bundle =
            bytes ? AssetBundle::LoadFromMemory(file.filename().string(), *bytes) : nullptr;
        const std::string* stampText =
            bundle ? bundle->Entry(std::string(AssetbundleStamp::kAssetName) + ".json") : nullptr;
        std::string parseError;
        const auto stamp = stampText ? JsonRW::Parse(*stampText, &parseError) : std::nullopt;
        if (!stamp) return Fail("cannot read the bundle " + file.generic_string());
        list[file.filename().string()] = {
            {"mDependName", stamp->value("mDependName", nlohmann::ordered_json::array())},
            {"mSubReourceName", stamp->value("mSubReourceName", nlohmann::ordered_json::array())}};
    }
    // Opened only after every bundle was read, since truncating sooner would lose the old list
    // when one of them is unreadable.
    std::ofstream out(outputFolder / kListName, std::ios::binary | std::ios::trunc);
    out << list.dump(4) << '\n';
    if (!out) return Fail("cannot write " + (outputFolder / kListName).generic_string());
    return true;
}
