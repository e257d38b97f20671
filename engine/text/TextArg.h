#pragma once
// One argument of a composite format ("{0}"): a number, a boolean or a text, kept with the kind
// that decides how it is shown. Every integer width converts to it; a plain `char` is a
// one-character text, as a character argument shows in the engine this one stands in for.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/text/NumberText.h"

namespace engine {

class TextArg {
public:
    using Value = std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string>;

    TextArg(bool value) : value_(value) {}
    TextArg(float value) : value_(value) {}
    TextArg(double value) : value_(value) {}
    TextArg(char value) : value_(std::string(1, value)) {}
    TextArg(std::string value) : value_(std::move(value)) {}
    TextArg(std::string_view value) : value_(std::string(value)) {}
    TextArg(const char* value) : value_(std::string(value)) {}

    template <IntegerNumber T>
    TextArg(T value) : value_(Widened(value)) {}

    const Value& value() const { return value_; }

    // The text of a "{0}" item without a specifier: numbers in their general form (NumberText),
    // booleans "True"/"False", texts as they are.
    std::string ToText() const;

    // The text of a "{0:spec}" item. Numbers follow NumericFormat (NaN and infinities keep their
    // general text under every specifier); booleans and texts ignore the specifier. An empty
    // specifier is the same as none. nullopt, with the reason in `error`, for a bad specifier.
    std::optional<std::string> TryFormat(std::string_view spec, std::string& error) const;

    // Like TryFormat; a bad specifier logs one error line and gives the general text.
    std::string Format(std::string_view spec) const;

private:
    template <IntegerNumber T>
    static Value Widened(T value) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return static_cast<std::uint64_t>(value);
        }
    }

    Value value_;
};

}  // namespace engine
