#include "tools/content/sheets/XlsxArchive.h"

#include <zip.h>

namespace {

struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::unique_ptr<XlsxArchive> XlsxArchive::Open(std::string_view bytes, std::string& why) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!archive) {
        why = std::string("not a zip archive: ") + zip_error_strerror(&error);
        if (source) zip_source_free(source);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    return std::unique_ptr<XlsxArchive>(new XlsxArchive(archive));
}

XlsxArchive::~XlsxArchive() {
    zip_discard(archive_);
}

std::optional<std::string> XlsxArchive::Entry(std::string_view name, std::string& why) const {
    const std::string entryName(name);
    const zip_int64_t index = zip_name_locate(archive_, entryName.c_str(), 0);
    if (index < 0) return std::nullopt;
    std::unique_ptr<zip_file_t, EntryCloser> entry(
        zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0));
    if (!entry) {
        why = "entry " + Quoted(name) + ": " + zip_strerror(archive_);
        return std::nullopt;
    }
    // Read in steps rather than trusting the size the header claims.
    std::string contents;
    char buffer[1 << 16];
    while (true) {
        const zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
        if (read < 0) {
            why = "entry " + Quoted(name) + ": " + zip_file_strerror(entry.get());
            return std::nullopt;
        }
        if (read == 0) return contents;
        if (contents.size() + static_cast<std::size_t>(read) > kMaxEntryBytes) {
            why = "entry " + Quoted(name) + " unpacks to more than " +
                  std::to_string(kMaxEntryBytes) + " bytes";
            return std::nullopt;
        }
        unpacked_ += static_cast<std::size_t>(read);
        if (unpacked_ > kMaxTotalBytes) {
            why = "the parts read unpack to more than " + std::to_string(kMaxTotalBytes) + " bytes";
            return std::nullopt;
        }
        contents.append(buffer, static_cast<std::size_t>(read));
    }
}
