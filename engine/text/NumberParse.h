#pragma once
// Numbers and booleans from text, the try-parse way: nullopt when the text is not one, and no
// log line (the caller knows whether that is an error and what to name).
//
// Surrounding ASCII white space (space, tab, line breaks, form feed, vertical tab) is ignored;
// one leading '+' or '-' is accepted. Integers are decimal digits only, and a value out of the
// type's range is refused. Floats and doubles take the plain decimal and exponent forms
// ("1.5", ".5", "1e-05", "1E+07") and "NaN" / "Infinity" / "inf" in any case; no hexadecimal, no
// group separators, and a value beyond the type's range is refused rather than made infinite.
// Booleans are "True" or "False" in any case. Everything goes through std::from_chars, so the
// C locale never matters.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct NumberParse {
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);
};

}  // namespace engine
