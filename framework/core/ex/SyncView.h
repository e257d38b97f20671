#pragma once
// A view of a key-value table through which every operation holds the table's lock. All views
// of one table share one lock (kept for the rest of the run), so several threads may use the
// table through views. The game itself runs on one thread and never needs this.

#include <mutex>
#include <optional>

namespace detail {
// The lock of the table at `table`, made on first use.
std::mutex& SyncViewLockOf(const void* table);
}  // namespace detail

template <typename Map>
class SyncView {
public:
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    explicit SyncView(Map& table) : table_(table), lock_(detail::SyncViewLockOf(&table)) {}

    bool Contains(const Key& key) const {
        std::lock_guard guard(lock_);
        return table_.find(key) != table_.end();
    }
    std::optional<Value> Get(const Key& key) const {
        std::lock_guard guard(lock_);
        const auto found = table_.find(key);
        if (found == table_.end()) return std::nullopt;
        return found->second;
    }
    void Set(const Key& key, Value value) {
        std::lock_guard guard(lock_);
        table_[key] = std::move(value);
    }
    bool Remove(const Key& key) {
        std::lock_guard guard(lock_);
        return table_.erase(key) > 0;
    }
    std::size_t Count() const {
        std::lock_guard guard(lock_);
        return table_.size();
    }
    void Clear() {
        std::lock_guard guard(lock_);
        table_.clear();
    }

private:
    Map& table_;
    std::mutex& lock_;
};
