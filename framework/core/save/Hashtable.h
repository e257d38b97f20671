#pragma once
// A free table of values by text key, for the hashtable save container
// (GameSaveContainerHashtable.h). A value is null, a boolean, a 32- or 64-bit integer, a float,
// a double, a text, a list of values or a sub-table; a sub-table is shared (held by pointer), so
// a table taken out of another is the same table.
//
// Each table locks itself: one operation at a time is safe from any thread. Compound work
// (reading a value, then changing it) is not atomic; the game uses tables from the main thread
// only. Entries keep their insertion order, which is the order they are written in.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"

class Hashtable;
using HashtablePtr = std::shared_ptr<Hashtable>;

class HashValue {
public:
    using List = std::vector<HashValue>;
    using Variant = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                                 std::string, List, HashtablePtr>;

    HashValue() = default;
    HashValue(bool value) : mValue(value) {}
    HashValue(std::int32_t value) : mValue(value) {}
    HashValue(std::int64_t value) : mValue(value) {}
    HashValue(float value) : mValue(value) {}
    HashValue(double value) : mValue(value) {}
    HashValue(std::string value) : mValue(std::move(value)) {}
    HashValue(const char* value) : mValue(std::string(value)) {}
    HashValue(List value) : mValue(std::move(value)) {}
    HashValue(HashtablePtr value);

    bool isNull() const { return std::holds_alternative<std::monostate>(mValue); }
    // A number, a boolean or a text: what the container's conversions take.
    bool isScalar() const;
    const Variant& variant() const { return mValue; }
    template <typename T>
    const T* As() const {
        return std::get_if<T>(&mValue);
    }
    // The sub-table this value holds, or null.
    HashtablePtr table() const;

    // This scalar as a T (bool, a 32- or 64-bit integer, float, double or text): numbers convert
    // when the value fits (integers from floats round halves to even), texts parse in the
    // invariant form ("True"/"False" for booleans, case ignored), booleans give 1 or 0 and
    // "True"/"False"; nullopt when the value is no scalar or does not convert.
    template <typename T>
    std::optional<T> ConvertTo() const;

    bool operator==(const HashValue& other) const;

private:
    Variant mValue;
};

class Hashtable {
public:
    static HashtablePtr Create() { return std::make_shared<Hashtable>(); }

    bool Contains(std::string_view key) const;
    // A copy of the value under `key`; nullopt when absent.
    std::optional<HashValue> Get(std::string_view key) const;
    // Added at the end, or replaced where it stands.
    void Set(const std::string& key, HashValue value);
    void Remove(std::string_view key);
    void Clear();
    std::size_t Count() const;
    // The sub-table under `key`; when the key holds anything else, or nothing, a new empty
    // sub-table replaces it first.
    HashtablePtr SubTable(const std::string& key);
    // A copy of the entries in insertion order.
    std::vector<std::pair<std::string, HashValue>> Entries() const;

private:
    mutable std::mutex mLock;
    engine::OrderedMap<std::string, HashValue> mEntries;
};

extern template std::optional<bool> HashValue::ConvertTo<bool>() const;
extern template std::optional<std::int32_t> HashValue::ConvertTo<std::int32_t>() const;
extern template std::optional<std::int64_t> HashValue::ConvertTo<std::int64_t>() const;
extern template std::optional<float> HashValue::ConvertTo<float>() const;
extern template std::optional<double> HashValue::ConvertTo<double>() const;
extern template std::optional<std::string> HashValue::ConvertTo<std::string>() const;
