/*
 * Opens a zip archive over bytes held in memory and unpacks its entries by name into strings. The
 * archive reads the caller's bytes in place without copying them, so they must outlive the object.
 * Each entry is capped on its own, and unpacked_ carries a running total from call to call, so
 * earlier reads can make a later one fail.
 */
#include "tools/content/sheets/XlsxArchive.h"

#include "framework/core/resource/ZipLibrary.h"

namespace {

struct EntryCloser {
    const ZipLibrary* zip;
    void operator()(zip_file_t* entry) const { zip->Fclose(entry); }
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::unique_ptr<XlsxArchive> XlsxArchive::Open(std::string_view bytes, std::string& why) {
    const ZipLibrary* zip = ZipLibrary::Get(why);
    if (!zip) return nullptr;
    zip_error_t error;
    zip->ErrorInit(&error);
    zip_source_t* source = zip->SourceBufferCreate(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive =
        source ? zip->OpenFromSource(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        why = std::string("not a zip archive: ") + zip->ErrorStrerror(&error);
        // libzip takes over the source only when the open succeeds; after a failure it still has
        // to be freed here. The error goes last because its message text belongs to it.
        if (source) zip->SourceFree(source);
        zip->ErrorFini(&error);
        return nullptr;
    }
    zip->ErrorFini(&error);
    return std::unique_ptr<XlsxArchive>(new XlsxArchive(*zip, archive));
}

XlsxArchive::~XlsxArchive() {
    zip_.Discard(archive_);
}

std::optional<std::string> XlsxArchive::Entry(std::string_view name, std::string& why) const {
    const std::string entryName(name);
    const zip_int64_t index = zip_.NameLocate(archive_, entryName.c_str(), 0);
    // The reason text is left untouched, so a caller who passes it empty can tell a missing entry
    // from a failed one.
    if (index < 0) return std::nullopt;
    std::unique_ptr<zip_file_t, EntryCloser> entry(
        zip_.FopenIndex(archive_, static_cast<zip_uint64_t>(index), 0), EntryCloser{&zip_});
    if (!entry) {
        why = "entry " + Quoted(name) + ": " + zip_.Strerror(archive_);
        return std::nullopt;
    }
    // Read in steps rather than trusting the size the header claims.
    std::string contents;
    char buffer[1 << 16];
    while (true) {
        const zip_int64_t read = zip_.Fread(entry.get(), buffer, sizeof buffer);
        if (read < 0) {
            why = "entry " + Quoted(name) + ": " + zip_.FileStrerror(entry.get());
            return std::nullopt;
        }
        if (read == 0) return contents;
        // Tested before the append, so contents never outgrows the cap; exactly 67108864 bytes
        // still pass.
        if (contents.size() + static_cast<std::size_t>(read) > kMaxEntryBytes) {
            why = "entry " + Quoted(name) + " unpacks to more than " +
                  std::to_string(kMaxEntryBytes) + " bytes";
            return std::nullopt;
        }
        // An entry read twice counts twice, and bytes stay counted when the entry fails further
        // on.
        unpacked_ += static_cast<std::size_t>(read);
        if (unpacked_ > kMaxTotalBytes) {
            why = "the parts read unpack to more than " + std::to_string(kMaxTotalBytes) + " bytes";
            return std::nullopt;
        }
        contents.append(buffer, static_cast<std::size_t>(read));
    }
}
