/*
 * Turns a stored argument into text by visiting its variant and choosing a formatter for the type
 * held. Format relies on TryFormat, which in turn falls back on ToText wherever a specifier does
 * not apply. Only Format logs.
 */
#include "engine/text/TextArg.h"

#include <cmath>

#include "engine/log/Debug.h"
#include "engine/text/DecimalNumber.h"
#include "engine/text/NumberText.h"
#include "engine/text/NumericFormat.h"

namespace engine {

std::string TextArg::ToText() const {
    return std::visit(
        [](const auto& value) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                return value;
            } else {
                return NumberText::Format(value);
            }
        },
        value_);
}

std::optional<std::string> TextArg::TryFormat(std::string_view spec, std::string& error) const {
    // Must come first: an empty specifier would otherwise be parsed as a custom pattern without
    // placeholders, and 12 would come out as an empty text.
    if (spec.empty()) return ToText();
    return std::visit(
        [&](const auto& value) -> std::optional<std::string> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
                return ToText();
            } else if constexpr (std::is_floating_point_v<T>) {
                // DecimalNumber can only hold finite values, so NaN and infinities have to leave
                // before the conversion.
                if (!std::isfinite(value)) return ToText();
                return NumericFormat::TryFormat(DecimalNumber::From(value), false, spec, error);
            } else {
                return NumericFormat::TryFormat(DecimalNumber::From(value), true, spec, error);
            }
        },
        value_);
}

std::string TextArg::Format(std::string_view spec) const {
    std::string error;
    if (auto text = TryFormat(spec, error)) return *text;
    Debug::LogError("Bad number format \"" + std::string(spec) + "\": " + error);
    return ToText();
}

}  // namespace engine
