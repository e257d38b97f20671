#include "framework/core/resource/ZipLibrary.h"

#include "engine/core/LoadedLibrary.h"

const char* const ZipLibrary::kFile = CF_ZIP_LIBRARY_FILE;

std::unique_ptr<const ZipLibrary> ZipLibrary::Load(const char* file, std::string& why) {
    engine::LoadedLibrary loaded(file, why);
    if (!loaded) return nullptr;
    auto library = std::make_unique<ZipLibrary>();
    loaded.Take(library->Open, "zip_open");
    loaded.Take(library->OpenFromSource, "zip_open_from_source");
    loaded.Take(library->Close, "zip_close");
    loaded.Take(library->Discard, "zip_discard");
    loaded.Take(library->GetNumEntries, "zip_get_num_entries");
    loaded.Take(library->StatIndex, "zip_stat_index");
    loaded.Take(library->NameLocate, "zip_name_locate");
    loaded.Take(library->FopenIndex, "zip_fopen_index");
    loaded.Take(library->Fread, "zip_fread");
    loaded.Take(library->Fclose, "zip_fclose");
    loaded.Take(library->FileAdd, "zip_file_add");
    loaded.Take(library->SourceBuffer, "zip_source_buffer");
    loaded.Take(library->SourceBufferCreate, "zip_source_buffer_create");
    loaded.Take(library->SourceFree, "zip_source_free");
    loaded.Take(library->ErrorInit, "zip_error_init");
    loaded.Take(library->ErrorFini, "zip_error_fini");
    loaded.Take(library->ErrorStrerror, "zip_error_strerror");
    loaded.Take(library->Strerror, "zip_strerror");
    loaded.Take(library->FileStrerror, "zip_file_strerror");
    if (!loaded.Keep()) return nullptr;
    return library;
}

const ZipLibrary* ZipLibrary::Get(std::string& why) {
    struct Loaded {
        std::string why;
        std::unique_ptr<const ZipLibrary> library = Load(kFile, why);
    };
    static const Loaded loaded;  // once, whichever thread asks first
    if (!loaded.library) why = loaded.why;
    return loaded.library.get();
}
