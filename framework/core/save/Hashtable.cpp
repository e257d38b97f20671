/*
 * Implements a value that can be one of several kinds and a locked, ordered table of such values.
 * ConvertTo picks a helper by the kind held and the kind asked for, and a number out of range or a
 * text parsed only in part gives nothing. Table operations take the table's own lock and hand out
 * copies, but a copied sub-table value still points to the same sub-table.
 */
#include "framework/core/save/Hashtable.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/text/NumberText.h"

namespace {

// A double as a T when it is finite and in T's range (integers: rounded, halves to even).
template <typename T>
std::optional<T> FromDouble(double number) {
    if (!std::isfinite(number)) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        return number != 0.0;
    } else if constexpr (std::is_integral_v<T>) {
        // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4. For a 32-bit target
        // 2147483647.5 rounds to 2147483648 and is refused, so the range test must follow the
        // rounding.
        const double rounded = std::nearbyint(number);
        // The bounds as doubles: the upper one is 2^63 or 2^31, itself out of range.
        if (rounded < static_cast<double>(std::numeric_limits<T>::min()) ||
            rounded >= -static_cast<double>(std::numeric_limits<T>::min()))
            return std::nullopt;
        return static_cast<T>(rounded);
    } else {
        // Casting a double beyond float's range is undefined, so 1e39 is refused for a float.
        if (std::is_same_v<T, float> && std::fabs(number) > std::numeric_limits<float>::max())
            return std::nullopt;
        return static_cast<T>(number);
    }
}

template <typename T>
std::optional<T> FromInteger(std::int64_t number) {
    if constexpr (std::is_same_v<T, bool>) {
        return number != 0;
    } else if constexpr (std::is_integral_v<T>) {
        if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
            return std::nullopt;
        return static_cast<T>(number);
    } else {
        // Large integers may round to the nearest representable value: 16777217 becomes 16777216
        // as a float.
        return static_cast<T>(number);
    }
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

template <typename T>
std::optional<T> FromText(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) {
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
        return std::nullopt;
    } else {
        T number{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // The whole text must be used: 12x stops at x, and 2.5 read as an integer stops at the
        // point, so both give nothing. A leading space or plus sign sets the error.
        if (error != std::errc() || stop != end) return std::nullopt;
        return number;
    }
}

}  // namespace

HashValue::HashValue(HashtablePtr value) {
    // A null pointer leaves the value null, so a value built here never holds an empty table
    // pointer.
    if (value) mValue = std::move(value);
}

bool HashValue::isScalar() const {
    return !isNull() && !As<List>() && !As<HashtablePtr>();
}

HashtablePtr HashValue::table() const {
    const HashtablePtr* held = As<HashtablePtr>();
    return held ? *held : nullptr;
}

template <typename T>
std::optional<T> HashValue::ConvertTo() const {
    if (const T* same = As<T>()) return *same;
    return std::visit(
        [](const auto& value) -> std::optional<T> {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, List> ||
                          std::is_same_v<V, HashtablePtr>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<V, std::string>) {
                if constexpr (std::is_same_v<T, std::string>)
                    return value;
                else
                    return FromText<T>(value);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return engine::NumberText::Format(value);
            } else if constexpr (std::is_same_v<V, bool>) {
                return FromInteger<T>(value ? 1 : 0);
            } else if constexpr (std::is_integral_v<V>) {
                return FromInteger<T>(static_cast<std::int64_t>(value));
            } else {
                return FromDouble<T>(static_cast<double>(value));
            }
        },
        mValue);
}

// The body of ConvertTo is visible only in this file, so each target type needs a line here,
// matched by an extern line in the header.
template std::optional<bool> HashValue::ConvertTo<bool>() const;
template std::optional<std::int32_t> HashValue::ConvertTo<std::int32_t>() const;
template std::optional<std::int64_t> HashValue::ConvertTo<std::int64_t>() const;
template std::optional<float> HashValue::ConvertTo<float>() const;
template std::optional<double> HashValue::ConvertTo<double>() const;
template std::optional<std::string> HashValue::ConvertTo<std::string>() const;

bool HashValue::operator==(const HashValue& other) const {
    // Sub-tables compare by their entries.
    const HashtablePtr mine = table();
    const HashtablePtr theirs = other.table();
    // Entries() copies each side under its own lock in turn, so the two locks are never held
    // together. Order counts: {a: 1, b: 2} differs from {b: 2, a: 1}.
    if (mine || theirs)
        return mine && theirs && (mine == theirs || mine->Entries() == theirs->Entries());
    // The held kind counts as well: a 32-bit 5 and a 64-bit 5 are unequal.
    return mValue == other.mValue;
}

bool Hashtable::Contains(std::string_view key) const {
    const std::lock_guard lock(mLock);
    return mEntries.Contains(key);
}

std::optional<HashValue> Hashtable::Get(std::string_view key) const {
    const std::lock_guard lock(mLock);
    const HashValue* value = mEntries.Find(key);
    if (!value) return std::nullopt;
    // Copied while the lock is held, since the found pointer refers into the entries, which
    // another thread could change afterwards.
    return *value;
}

void Hashtable::Set(const std::string& key, HashValue value) {
    const std::lock_guard lock(mLock);
    mEntries.InsertOrAssign(key, std::move(value));
}

void Hashtable::Remove(std::string_view key) {
    const std::lock_guard lock(mLock);
    mEntries.Erase(key);
}

void Hashtable::Clear() {
    const std::lock_guard lock(mLock);
    mEntries.clear();
}

std::size_t Hashtable::Count() const {
    const std::lock_guard lock(mLock);
    return mEntries.size();
}

HashtablePtr Hashtable::SubTable(const std::string& key) {
    // The lock spans search and insertion, so two threads asking for the same key get the same
    // sub-table. Changes to the returned table take that table's own lock.
    const std::lock_guard lock(mLock);
    if (const HashValue* value = mEntries.Find(key)) {
        if (HashtablePtr table = value->table()) return table;
    }
    HashtablePtr table = Create();
    mEntries.InsertOrAssign(key, HashValue(table));
    return table;
}

std::vector<std::pair<std::string, HashValue>> Hashtable::Entries() const {
    const std::lock_guard lock(mLock);
    // The caller can walk this snapshot and change the table meanwhile without deadlock, as one
    // thread cannot lock the mutex twice.
    return {mEntries.begin(), mEntries.end()};
}
