/*
 * Fills a table of libzip function pointers from a shared library opened at run time. Load pairs
 * each table member with the exported name it is looked up by, and Get keeps the outcome of a
 * single Load for the whole process.
 */
#include "framework/core/resource/ZipLibrary.h"

#include "engine/core/LoadedLibrary.h"

const char* const ZipLibrary::kFile = CF_ZIP_LIBRARY_FILE;

std::unique_ptr<const ZipLibrary> ZipLibrary::Load(const char* file, std::string& why) {
    // The compiler cannot check these names against the pointer types, so each string must name
    // the function in its member's decltype.
    return engine::LoadedLibrary::LoadTable<ZipLibrary>(file, why, [](auto& library, auto& table) {
        library.Take(table.Open, "zip_open");
        library.Take(table.OpenFromSource, "zip_open_from_source");
        library.Take(table.Close, "zip_close");
        library.Take(table.Discard, "zip_discard");
        library.Take(table.GetNumEntries, "zip_get_num_entries");
        library.Take(table.StatIndex, "zip_stat_index");
        library.Take(table.NameLocate, "zip_name_locate");
        library.Take(table.FopenIndex, "zip_fopen_index");
        library.Take(table.Fread, "zip_fread");
        library.Take(table.Fclose, "zip_fclose");
        library.Take(table.FileAdd, "zip_file_add");
        library.Take(table.SourceBuffer, "zip_source_buffer");
        library.Take(table.SourceBufferCreate, "zip_source_buffer_create");
        library.Take(table.SourceFree, "zip_source_free");
        library.Take(table.ErrorInit, "zip_error_init");
        library.Take(table.ErrorFini, "zip_error_fini");
        library.Take(table.ErrorStrerror, "zip_error_strerror");
        library.Take(table.Strerror, "zip_strerror");
        library.Take(table.FileStrerror, "zip_file_strerror");
    });
}

const ZipLibrary* ZipLibrary::Get(std::string& why) {
    struct Loaded {
        // Must stay declared before library: members are initialized in order, and library's
        // initializer writes into it.
        std::string why;
        std::unique_ptr<const ZipLibrary> library = Load(kFile, why);
    };
    static const Loaded loaded;  // once, whichever thread asks first
    // A failed load is not retried; later calls get null and the same message.
    if (!loaded.library) why = loaded.why;
    return loaded.library.get();
}
