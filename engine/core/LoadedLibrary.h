#pragma once
// A shared library loaded at run time (dlopen), whose functions are taken by name into a table
// of function pointers: for a library that only a later or rarer path needs, so that the
// executable does not map, relocate and bind it (and what it brings) at every start.
//
//   std::string why;
//   LoadedLibrary library(file, why);           // !library: why holds the loader's message
//   library.Take(table.Open, "zip_open");       // each function the table holds
//   if (!library.Keep()) ...                    // why: "<file> has no zip_open"
//
// The library is loaded with RTLD_NOW | RTLD_LOCAL (its symbols stay out of everyone else's
// lookups). Kept, it stays mapped until the process ends; not kept, it is closed again, none of
// its functions having been called.

#include <string>

namespace engine {

class LoadedLibrary {
public:
    LoadedLibrary(const char* file, std::string& why);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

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
