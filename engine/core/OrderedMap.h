#pragma once
// A map that iterates in insertion order, for every map whose order can be seen: saves, JSON
// trees, anything written out or walked for behaviour.
//
// Entries live in a vector (iteration, index access); a hash index finds a key in constant time.
// Assigning to an existing key keeps its place; Erase closes the gap and keeps the others' order.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// Lets a std::string-keyed map be searched with a std::string_view without building a string.
struct TransparentStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};
}  // namespace detail

template <typename K, typename V>
class OrderedMap {
    using Hash = std::conditional_t<std::is_same_v<K, std::string>, detail::TransparentStringHash,
                                    std::hash<K>>;
    using Equal =
        std::conditional_t<std::is_same_v<K, std::string>, std::equal_to<>, std::equal_to<K>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) InsertOrAssign(entry.first, entry.second);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    // The entry at a position in insertion order.
    value_type& EntryAt(std::size_t position) { return entries_[position]; }
    const value_type& EntryAt(std::size_t position) const { return entries_[position]; }

    template <typename Key>
    bool Contains(const Key& key) const {
        return index_.find(key) != index_.end();
    }

    template <typename Key>
    V* Find(const Key& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    template <typename Key>
    const V* Find(const Key& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    // The value under `key`, appended as a default value when the key is new.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) return *existing;
        return Append(key, V{});
    }

    // Returns true when the key was new.
    bool InsertOrAssign(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    template <typename Key>
    bool Erase(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        std::size_t position = found->second;
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    V& Append(const K& key, V value) {
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t, Hash, Equal> index_;
};

}  // namespace engine
