/*
 * Opens a library, looks up its functions and closes it again on destruction unless Keep
 * succeeded.
 */
#include "engine/core/LoadedLibrary.h"

#include <dlfcn.h>

namespace engine {

LoadedLibrary::LoadedLibrary(const char* file, std::string& why) : file_(file), why_(why) {
    handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* reason = dlerror();
        why_ = reason ? reason : std::string(file) + ": cannot be loaded";
    }
}

LoadedLibrary::~LoadedLibrary() {
    if (handle_ && !kept_) dlclose(handle_);
}

void* LoadedLibrary::Find(const char* name) {
    void* function = handle_ ? dlsym(handle_, name) : nullptr;
    // Only the first miss is recorded; later ones leave why_ alone, and a failed load keeps the
    // loader's message.
    if (!function && handle_ && complete_) {
        why_ = std::string(file_) + " has no " + name;
        complete_ = false;
    }
    return function;
}

bool LoadedLibrary::Keep() {
    kept_ = handle_ && complete_;
    return kept_;
}

}  // namespace engine
