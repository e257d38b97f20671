#pragma once
// Enumeration name tables: parse a member by name (exact or ignoring letter case) or by number,
// and name a value. Works on any enumeration described with BOOST_DESCRIBE_ENUM, through its
// TypeInfo or typed.

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/reflect/TypeOf.h"

namespace engine {

struct EnumParseOptions {
    bool ignoreCase = false;
    // Also accept a decimal number in the range of the underlying type ("3", "-1"), named or not.
    bool acceptNumber = false;
    // Write an error line naming the text and the enumeration when nothing matches.
    bool logUnknown = false;
};

struct Enums {
    // The value of the member named `text` (or the number, see the options); nullopt when none.
    static std::optional<std::int64_t> Parse(const TypeInfo& type, std::string_view text,
                                             const EnumParseOptions& options = {});
    // The first member name with that value; nullopt for a value without a name.
    static std::optional<std::string_view> NameOf(const TypeInfo& type, std::int64_t value);

    template <typename E>
    requires std::is_enum_v<E>
    static std::optional<E> Parse(std::string_view text, const EnumParseOptions& options = {}) {
        using U = std::underlying_type_t<E>;
        std::optional<std::int64_t> value = Parse(TypeOf<E>(), text, options);
        if (!value) return std::nullopt;
        return static_cast<E>(static_cast<U>(*value));
    }

    template <typename E>
    requires std::is_enum_v<E>
    static std::optional<std::string_view> NameOf(E value) {
        using U = std::underlying_type_t<E>;
        return NameOf(TypeOf<E>(), static_cast<std::int64_t>(static_cast<U>(value)));
    }
};

}  // namespace engine
