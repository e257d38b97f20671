#pragma once
// Numbers and booleans as text, the way every "{0}" text and the JSON writer show them.
//
// Floats use the general form with 7 significant digits, doubles with 15: fixed notation while
// the decimal exponent is from -5 (exclusive) up to the digit count (exclusive), otherwise
// exponent notation with an upper-case "E", a sign and at least two exponent digits
// ("1E+07", "1E-05", "1.5E+20"). Trailing zeros are removed. NaN is "NaN", infinities are
// "Infinity" and "-Infinity". Negative zero keeps its sign and has one form, "-0", in every
// "{0}" text and in the JSON writer alike (a JSON double adds its ".0": "-0.0"), so a value that
// prints as "-0" really is negative zero and reads back as one; a number specifier ("F2",
// "0.00", NumericFormat.h) writes a zero without a sign, as it writes any value that rounds to
// zero. Where the rounded digits would name a
// number beyond the type's range (doubles within a hair of ±DBL_MAX), the shortest text that
// reads back as the same value is given instead ("1.7976931348623157E+308").

#include <concepts>
#include <string>
#include <type_traits>

namespace engine {

// Every integer width; not bool, and not char, which is a character rather than a number.
template <typename T>
concept IntegerNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

struct NumberText {
    static std::string Format(float value);
    static std::string Format(double value);

    // The JSON writer's forms: the shortest text that reads back as the same value, in the same
    // general form with at least 7 (float) or 15 (double) significant digits, so a value that
    // those digits already name is written exactly as Format writes it, and one that needs more
    // (up to 9 or 17) gets them (0.1f + 0.2f -> "0.3", 16777215.0f -> "16777215",
    // 0.1 + 0.2 -> "0.30000000000000004"). A double adds ".0" when the text has neither a
    // decimal point nor an exponent (2.0 -> "2.0", 1E+15 stays). NaN and infinities are returned
    // as Format gives them; JSON has no spelling for them, so the writer must decide.
    static std::string FormatJson(float value);
    static std::string FormatJsonDouble(double value);

    // The double a JSON tree should hold for a float: the one its shortest digits name, so that
    // 0.1f is written as 0.1 rather than 0.10000000149011612 and reads back as the same float.
    static double JsonNumber(float value);

    static std::string Format(bool value) { return value ? "True" : "False"; }

    template <IntegerNumber T>
    static std::string Format(T value) {
        return std::to_string(value);
    }

    // A pointer would silently become a bool; say what you mean instead.
    static std::string Format(const void*) = delete;
};

}  // namespace engine
