/*
 * Turns text into an enumeration value and a value back into a name by scanning the type's entry
 * table. Parse tries the exact name, then the name in any case, then a number, and the first hit
 * wins. Values travel as std::int64_t, unsigned 64-bit ones as the same bits.
 */
#include "engine/reflect/Enums.h"

#include <charconv>
#include <string>

#include "engine/log/Debug.h"
#include "engine/reflect/Integers.h"

namespace engine {

namespace {

// Bytes outside A-Z pass unchanged, so non-ASCII letters must match exactly.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

template <typename Integer>
std::optional<std::int64_t> ParseInteger(TypeKind kind, std::string_view text) {
    Integer value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first unusable character, so the end check is what rejects "3x".
    if (error != std::errc() || end != text.data() + text.size() || !FitsInteger(kind, value))
        return std::nullopt;
    // For UInt64, 18446744073709551615 becomes -1 here; the typed Parse casts it back.
    return static_cast<std::int64_t>(value);
}

std::optional<std::int64_t> ParseNumber(TypeKind underlying, std::string_view text) {
    // Values above the int64 maximum would fail the signed parse.
    if (underlying == TypeKind::UInt64) return ParseInteger<std::uint64_t>(underlying, text);
    return ParseInteger<std::int64_t>(underlying, text);
}

}  // namespace

std::optional<std::int64_t> Enums::Parse(const TypeInfo& type, std::string_view text,
                                         const EnumParseOptions& options) {
    for (const EnumEntry& entry : type.enumEntries()) {
        if (entry.name == text) return entry.value;
    }
    if (options.ignoreCase) {
        // A separate pass, so with members "on" and "On" the text "On" finds its exact match
        // whatever the table order.
        for (const EnumEntry& entry : type.enumEntries()) {
            if (EqualIgnoringCase(entry.name, text)) return entry.value;
        }
    }
    if (options.acceptNumber) {
        if (std::optional<std::int64_t> number = ParseNumber(type.enumUnderlyingKind(), text))
            return number;
    }
    if (options.logUnknown) {
        Debug::LogError("Requested value '" + std::string(text) +
                        "' was not found in enumeration " + type.fullName());
    }
    return std::nullopt;
}

std::optional<std::string_view> Enums::NameOf(const TypeInfo& type, std::int64_t value) {
    for (const EnumEntry& entry : type.enumEntries()) {
        if (entry.value == value) return entry.name;
    }
    return std::nullopt;
}

}  // namespace engine
