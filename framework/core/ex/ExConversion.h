#pragma once
// The general conversion between values of the basic kinds held in a std::any: booleans, the
// integer widths, float, double and text. It is what reading an untyped table with a default
// relies on: a value of another basic kind is converted to the wanted one, and a conversion
// that cannot be made gives nothing, so the caller falls back to its default.
//
//   to an integer   from an integer when it fits; from float or double rounded half to even
//                   when it fits; from a boolean 1 or 0; from a text of decimal digits
//   to float/double from any number; from a boolean 1 or 0; from a number text
//   to bool         from a number (not zero is true); from "True"/"False" in any case
//   to text         numbers in their general text form, booleans "True"/"False"
//
// An empty std::any (a missing value) and values of any other kind convert to nothing. A text
// is never converted to something that is not a number or a boolean.

#include <any>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/text/NumberParse.h"
#include "engine/text/NumberText.h"

struct ExConversion {
    // One basic value read out of a std::any, widened: integers to 64 bits.
    using Basic = std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string>;

    // The basic value `value` holds, or nothing when it holds none (or nothing at all).
    static std::optional<Basic> Read(const std::any& value);

    template <typename T>
    static std::optional<T> To(const std::any& value) {
        if (const T* exact = std::any_cast<T>(&value)) return *exact;
        const std::optional<Basic> basic = Read(value);
        if (!basic) return std::nullopt;
        return std::visit([](const auto& held) { return Convert<T>(held); }, *basic);
    }

private:
    template <typename T>
    static constexpr bool kInteger = std::integral<T> && !std::same_as<T, bool>;

    template <typename T, typename From>
    static std::optional<T> Convert(const From& held) {
        if constexpr (std::same_as<From, std::string>) {
            return Parse<T>(held);
        } else if constexpr (std::same_as<T, std::string>) {
            return engine::NumberText::Format(held);
        } else if constexpr (std::same_as<T, bool>) {
            return held != From{};
        } else if constexpr (std::floating_point<T>) {
            return static_cast<T>(held);
        } else if constexpr (kInteger<T>) {
            return ToInteger<T>(held);
        } else {
            return std::nullopt;
        }
    }

    template <typename T, typename From>
    static std::optional<T> ToInteger(From held) {
        if constexpr (std::same_as<From, bool>) {
            return static_cast<T>(held ? 1 : 0);
        } else if constexpr (std::floating_point<From>) {
            const double rounded = std::nearbyint(static_cast<double>(held));
            // The bounds as doubles: the lowest is exact, the highest rounds up to a power of
            // two, which is itself out of range.
            if (!(rounded >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                  rounded < static_cast<double>(std::numeric_limits<T>::max()) + 1.0)) {
                return std::nullopt;
            }
            return static_cast<T>(rounded);
        } else {
            if (!std::in_range<T>(held)) return std::nullopt;
            return static_cast<T>(held);
        }
    }

    template <typename T>
    static std::optional<T> Parse(const std::string& text) {
        if constexpr (std::same_as<T, std::string>) {
            return text;
        } else if constexpr (std::same_as<T, bool>) {
            return engine::NumberParse::ParseBool(text);
        } else if constexpr (std::same_as<T, float>) {
            return engine::NumberParse::ParseFloat(text);
        } else if constexpr (std::same_as<T, double>) {
            return engine::NumberParse::ParseDouble(text);
        } else if constexpr (kInteger<T>) {
            const std::optional<std::int64_t> parsed = engine::NumberParse::ParseLong(text);
            if (!parsed) return ParseUnsigned<T>(text);
            return ToInteger<T>(*parsed);
        } else {
            return std::nullopt;
        }
    }

    // Values above the signed 64-bit range can only be unsigned.
    template <typename T>
    static std::optional<T> ParseUnsigned(const std::string& text) {
        if constexpr (std::same_as<T, std::uint64_t> || std::same_as<T, unsigned long long>) {
            return ParseUInt64(text);
        } else {
            return std::nullopt;
        }
    }
    static std::optional<std::uint64_t> ParseUInt64(const std::string& text);
};
