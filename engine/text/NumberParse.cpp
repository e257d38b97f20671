/*
 * Reads numbers and booleans by trimming the text, then demanding that what is left is one
 * complete value. The numeric functions share a single template and differ in the type and in the
 * options passed on to from_chars; the boolean one compares words instead. They keep no state, and
 * failure shows only as an empty optional.
 */
#include "engine/text/NumberParse.h"

#include <charconv>

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// from_chars takes a '-' but no '+'; a '+' may stand only where a '-' could not follow it.
std::string_view WithoutPlus(std::string_view text) {
    // "+5" loses its sign here, while "+-5" keeps the '+' so that from_chars refuses it instead of
    // reading -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') {
        return text.substr(1);
    }
    return text;
}

template <typename T, typename... Options>
std::optional<T> ParseWhole(std::string_view text, Options... options) {
    text = WithoutPlus(Trimmed(text));
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, options...);
    // from_chars stops quietly at the first character it cannot use, so the end pointer is
    // compared too: "12px" parses as 12 but is refused because "px" is left over.
    if (result.ec != std::errc() || result.ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Folds only A to Z in the first argument; the second must already be lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != lowerCase[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<int> NumberParse::ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> NumberParse::ParseLong(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> NumberParse::ParseFloat(std::string_view text) {
    return ParseWhole<float>(text, std::chars_format::general);
}

std::optional<double> NumberParse::ParseDouble(std::string_view text) {
    return ParseWhole<double>(text, std::chars_format::general);
}

std::optional<bool> NumberParse::ParseBool(std::string_view text) {
    text = Trimmed(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace engine
