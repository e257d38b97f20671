/*
 * Reads a basic value out of a std::any by trying one held type after another, and parses unsigned
 * 64-bit text. To visits the widened value that Read returns and converts it to the wanted type.
 * ParseUInt64 is its fallback for 64-bit unsigned targets when the signed parse gives nothing.
 */
#include "framework/core/ex/ExConversion.h"

#include <charconv>

namespace {

template <typename... Kinds>
std::optional<ExConversion::Basic> ReadIntegers(const std::any& value) {
    std::optional<ExConversion::Basic> found;
    // any_cast matches the exact type only, so each integer width needs its own try. Once one has
    // matched, the remaining kinds return at once.
    auto tryKind = [&](auto kind) {
        using K = decltype(kind);
        if (found) return;
        if (const K* held = std::any_cast<K>(&value)) {
            if constexpr (std::is_signed_v<K>) {
                found = static_cast<std::int64_t>(*held);
            } else {
                found = static_cast<std::uint64_t>(*held);
            }
        }
    };
    (tryKind(Kinds{}), ...);
    return found;
}

}  // namespace

std::optional<ExConversion::Basic> ExConversion::Read(const std::any& value) {
    if (!value.has_value()) return std::nullopt;
    if (const bool* held = std::any_cast<bool>(&value)) return *held;
    if (const float* held = std::any_cast<float>(&value)) return *held;
    if (const double* held = std::any_cast<double>(&value)) return *held;
    if (const std::string* held = std::any_cast<std::string>(&value)) return *held;
    if (const char* const* held = std::any_cast<const char*>(&value)) {
        // A held null pointer counts as no value, because a std::string must not be built from
        // null.
        if (*held) return std::string(*held);
        return std::nullopt;
    }
    return ReadIntegers<signed char, short, int, long, long long, unsigned char, unsigned short,
                        unsigned int, unsigned long, unsigned long long>(value);
}

std::optional<std::uint64_t> ExConversion::ParseUInt64(const std::string& text) {
    std::string_view digits = text;
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = digits.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    digits = digits.substr(first, digits.find_last_not_of(kSpace) - first + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::uint64_t parsed = 0;
    // from_chars accepts neither leading spaces nor a plus sign, hence the trimming above. It
    // stops at the first non-digit, so end must reach the end of the text: "12a" gives nothing,
    // and neither does a number past 64 bits.
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return parsed;
}
