/*
 * Unpacks a zip archive held in memory into a table of named entries and makes engine objects from
 * them on demand. LoadFromMemory reads every file entry up front, so the archive and its bytes are
 * not needed afterwards. LoadAsset turns an entry into an object once, and the bundle owns it from
 * then on. The two request classes run the same synchronous calls later, in a single Advance, and
 * finish whether or not these succeed.
 */
#include "framework/core/resource/AssetBundle.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "framework/core/ex/Ex.h"
#include "framework/core/resource/ZipLibrary.h"

namespace {

struct ZipCloser {
    const ZipLibrary* zip;
    // The archive is opened read-only, so it is discarded: there are no changes to write back.
    void operator()(zip_t* archive) const { zip->Discard(archive); }
};
struct EntryCloser {
    const ZipLibrary* zip;
    void operator()(zip_file_t* file) const { zip->Fclose(file); }
};

std::string ZipFault(const ZipLibrary& zip, zip_error_t& error) {
    // The text is copied before ErrorFini releases what the error holds.
    std::string text = zip.ErrorStrerror(&error);
    zip.ErrorFini(&error);
    return text;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, std::string_view bytes) {
    const auto refuse = [&](const std::string& why) {
        Ex::logError("AssetBundle: \"" + name + "\" cannot be read: " + why);
        return std::shared_ptr<AssetBundle>();
    };
    std::string missing;
    const ZipLibrary* zip = ZipLibrary::Get(missing);
    if (!zip) return refuse(missing);
    zip_error_t error;
    zip->ErrorInit(&error);
    // The source does not own the bytes; it lives only inside this call.
    zip_source_t* source = zip->SourceBufferCreate(bytes.data(), bytes.size(), 0, &error);
    if (!source) return refuse(ZipFault(*zip, error));
    std::unique_ptr<zip_t, ZipCloser> archive(zip->OpenFromSource(source, ZIP_RDONLY, &error),
                                              ZipCloser{zip});
    if (!archive) {
        // The archive takes over the source only when opening succeeds; after a failure it still
        // has to be freed here.
        zip->SourceFree(source);
        return refuse(ZipFault(*zip, error));
    }
    zip->ErrorFini(&error);

    const zip_int64_t count = zip->GetNumEntries(archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > kMaxEntries)
        return refuse("more than " + std::to_string(kMaxEntries) + " entries");
    // The name is copied and not moved, because refuse still uses it for later failures.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(name));
    std::size_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip->StatIndex(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            return refuse(zip->Strerror(archive.get()));
        const std::string entryName = stat.name;
        if (entryName.ends_with("/")) continue;  // a folder
        // The total never exceeds kMaxBytes, so the subtraction cannot wrap, whereas adding a huge
        // declared size to the total could. With a limit of 100 and 70 unpacked, an entry of 30
        // passes and one of 31 is refused, before its memory is allocated.
        if (stat.size > kMaxBytes - total)
            return refuse("more than " + std::to_string(kMaxBytes) + " bytes unpacked");
        std::unique_ptr<zip_file_t, EntryCloser> entry(
            zip->FopenIndex(archive.get(), static_cast<zip_uint64_t>(index), 0), EntryCloser{zip});
        if (!entry) return refuse(zip->Strerror(archive.get()));
        std::string contents(static_cast<std::size_t>(stat.size), '\0');
        const zip_int64_t read = zip->Fread(entry.get(), contents.data(), contents.size());
        // A short read counts as a failure too, so an entry is stored only at its full declared
        // size.
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
            return refuse("entry \"" + entryName + "\": " + zip->FileStrerror(entry.get()));
        total += contents.size();
        bundle->mEntries.InsertOrAssign(entryName,
                                        std::make_shared<const std::string>(std::move(contents)));
    }
    return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::string name,
                                                                           std::string bytes) {
    // The request owns its bytes, since the caller's may be gone by the time it advances.
    return AssetBundleCreateRequest::Start(std::move(name), std::move(bytes));
}

AssetBundle::~AssetBundle() {
    Unload();
}

const std::string* AssetBundle::Entry(std::string_view fileName) const {
    const std::shared_ptr<const std::string>* entry = mEntries.Find(fileName);
    return entry ? entry->get() : nullptr;
}

// The returned pointer stays owned by the bundle and is valid until Unload or the bundle's end.
// Failures are not remembered, so asking again tries again.
engine::Object* AssetBundle::LoadAsset(std::string_view path, const engine::AssetKind& kind) {
    const auto refuse = [&](const std::string& why) -> engine::Object* {
        Ex::logError("AssetBundle \"" + mName + "\": " + why);
        return nullptr;
    };
    if (auto fault = engine::AssetPath::Refusal(path)) return refuse(*fault);
    // The kind is part of the key, so one path can be loaded as a text and as a texture, giving
    // two separate objects.
    const std::pair<const engine::AssetKind*, std::string> key{&kind, std::string(path)};
    if (auto loaded = mLoaded.find(key); loaded != mLoaded.end()) return loaded->second.get();
    // Extensions are tried in the kind's order and the first entry present decides; if it cannot
    // be read, the later ones are not tried.
    for (const std::string_view extension : kind.extensions) {
        const std::string fileName = std::string(path) + std::string(extension);
        const std::shared_ptr<const std::string>* entry = mEntries.Find(fileName);
        if (!entry) continue;
        engine::AssetFile file;
        file.resourcePath = std::string(path);
        file.file = mName + "/" + fileName;
        file.contents = *entry;
        std::unique_ptr<engine::Object> asset = engine::Resources::LoadDetached(kind, file);
        if (!asset) return nullptr;  // the reader's line names the entry
        engine::Object* result = asset.get();
        mLoaded[key] = std::move(asset);
        return result;
    }
    return refuse("no " + kind.typeName + " at \"" + std::string(path) + "\"");
}

const engine::AssetKind* AssetBundle::KindWithEntry(
    std::string_view path, std::initializer_list<const engine::AssetKind*> kinds) {
    for (const engine::AssetKind* kind : kinds) {
        for (const std::string_view extension : kind->extensions) {
            if (mEntries.Contains(std::string(path) + std::string(extension))) return kind;
        }
    }
    return nullptr;
}

engine::Object* AssetBundle::LoadAssetUntyped(std::string_view path) {
    // The order of the list is the priority: where a path has both a text and a texture entry, the
    // text wins. With neither, the text kind is passed on so that LoadAsset logs the refusal.
    const engine::AssetKind* kind =
        KindWithEntry(path, {&engine::TextAsset::Kind(), &engine::Texture2D::Kind()});
    return LoadAsset(path, kind ? *kind : engine::TextAsset::Kind());
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string path,
                                                                const engine::AssetKind& kind) {
    // The request holds the bundle weakly, so a pending load does not keep it alive.
    return AssetBundleRequest::Start(weak_from_this(), std::move(path), kind);
}

void AssetBundle::Unload() {
    // Moved out first: freeing an object must not meet a half-cleared table.
    auto loaded = std::move(mLoaded);
    // The table is empty before the objects are freed, which happens when the local goes out of
    // scope. The entries stay, so a later LoadAsset makes new objects.
    mLoaded.clear();
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::Start(std::string name,
                                                                          std::string bytes) {
    std::shared_ptr<AssetBundleCreateRequest> request(
        new AssetBundleCreateRequest(std::move(name), std::move(bytes)));
    Track(request);
    return request;
}

void AssetBundleCreateRequest::Advance() {
    mBundle = AssetBundle::LoadFromMemory(mName, mBytes);
    // The bundle has its own unpacked copies by now, so the archive bytes can go.
    mBytes.clear();
    Finish();
}

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::Start(std::weak_ptr<AssetBundle> bundle,
                                                              std::string path,
                                                              const engine::AssetKind& kind) {
    std::shared_ptr<AssetBundleRequest> request(
        new AssetBundleRequest(std::move(bundle), std::move(path), kind));
    Track(request);
    return request;
}

void AssetBundleRequest::Advance() {
    // The lock keeps the bundle alive during the load. If it is already gone, the request still
    // finishes, without loading an asset.
    if (const std::shared_ptr<AssetBundle> bundle = mBundle.lock())
        mAsset = bundle->LoadAsset(mPath, *mKind);
    Finish();
}
