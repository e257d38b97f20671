#pragma once
// libzip, the zip archives' library (asset bundles, workbooks), loaded when an archive is first
// read or written instead of with the executable. It brings libcrypto (for encrypted archives,
// which nothing here makes or reads), whose thousands of symbols are bound eagerly at every start,
// though a game run reads no archive unless it loads a bundle.
//
//   std::string why;
//   const ZipLibrary* zip = ZipLibrary::Get(why);  // null: see why
//   zip_t* archive = zip->OpenFromSource(source, ZIP_RDONLY, &error);
//
// Get loads the installed library once per process, from any thread; it is never unloaded.
// Error lines (in `why`, for the caller's own line): the loader's message for a library that
// cannot be loaded; "<file> has no <function>" for one without a function called here.

#include <zip.h>

#include <memory>
#include <string>

struct ZipLibrary {
    // The installed library's file name (its soname), from the build.
    static const char* const kFile;

    static const ZipLibrary* Get(std::string& why);
    // The library in `file`, loaded anew (Get's loader).
    static std::unique_ptr<const ZipLibrary> Load(const char* file, std::string& why);

    decltype(&zip_open) Open = nullptr;
    decltype(&zip_open_from_source) OpenFromSource = nullptr;
    decltype(&zip_close) Close = nullptr;
    decltype(&zip_discard) Discard = nullptr;
    decltype(&zip_get_num_entries) GetNumEntries = nullptr;
    decltype(&zip_stat_index) StatIndex = nullptr;
    decltype(&zip_name_locate) NameLocate = nullptr;
    decltype(&zip_fopen_index) FopenIndex = nullptr;
    decltype(&zip_fread) Fread = nullptr;
    decltype(&zip_fclose) Fclose = nullptr;
    decltype(&zip_file_add) FileAdd = nullptr;
    decltype(&zip_source_buffer) SourceBuffer = nullptr;
    decltype(&zip_source_buffer_create) SourceBufferCreate = nullptr;
    decltype(&zip_source_free) SourceFree = nullptr;
    decltype(&zip_error_init) ErrorInit = nullptr;
    decltype(&zip_error_fini) ErrorFini = nullptr;
    decltype(&zip_error_strerror) ErrorStrerror = nullptr;
    decltype(&zip_strerror) Strerror = nullptr;
    decltype(&zip_file_strerror) FileStrerror = nullptr;
};
