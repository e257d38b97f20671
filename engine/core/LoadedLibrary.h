#pragma once
// A shared library loaded at run time (dlopen), whose functions are taken by name into a table
// of function pointers: for a library that only a later or rarer path needs, so that the
// executable does not map, relocate and bind it (and what it brings) at every start.
//
//   std::string why;
//   auto table = LoadedLibrary::LoadTable<ZipLibrary>(file, why, [](auto& library, auto& table) {
//       library.Take(table.Open, "zip_open");  // each function the table holds
//   });                                         // null: why says so
//
// Error lines (in `why`): the loader's message for a library that cannot be loaded; "<file> has
// no <function>" for the first function not found.
//
// The library is loaded with RTLD_NOW | RTLD_LOCAL (its symbols stay out of everyone else's
// lookups). Kept, it stays mapped until the process ends; not kept, it is closed again, none of
// its functions having been called.

#include <memory>
#include <string>

namespace engine {

class LoadedLibrary {
public:
    LoadedLibrary(const char* file, std::string& why);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // The table of `file`'s functions, each taken by `takeAll(library, table)`; null when the
    // library cannot be loaded or lacks one of them.
    template <typename Table, typename TakeAll>
    static std::unique_ptr<const Table> LoadTable(const char* file, std::string& why,
                                                  TakeAll takeAll) {
        LoadedLibrary library(file, why);
        if (!library) return nullptr;
        auto table = std::make_unique<Table>();
        takeAll(library, *table);
        if (!library.Keep()) return nullptr;
        return table;
    }

    explicit operator bool() const { return handle_ != nullptr; }

    template <typename Function>
    void Take(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Find(name));
    }
    // True when every function taken was found: the library then stays loaded.
    bool Keep();

private:
    void* Find(const char* name);

    const char* file_;
    std::string& why_;
    void* handle_ = nullptr;
    bool complete_ = true;
    bool kept_ = false;
};

}  // namespace engine
