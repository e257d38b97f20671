/*
 * Keeps one mutex per table address in a registry that is never freed, so references handed to
 * views stay valid until exit.
 */
#include "framework/core/ex/SyncView.h"

#include <memory>
#include <unordered_map>

namespace detail {

std::mutex& SyncViewLockOf(const void* table) {
    static std::mutex registryLock;
    static auto* locks = new std::unordered_map<const void*, std::unique_ptr<std::mutex>>();
    std::lock_guard guard(registryLock);
    auto& lock = (*locks)[table];
    if (!lock) lock = std::make_unique<std::mutex>();
    return *lock;
}

}  // namespace detail
