#pragma once
// Byte strings of the security and compression helpers, and the Base64 form they travel in.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct Base64Bytes {
    // Standard alphabet with "=" padding.
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // White space between the characters is ignored; anything else that is not Base64 (a wrong
    // character, a bad padding, a cut-off group) logs one error line and gives nothing.
    static std::optional<Bytes> Decode(std::string_view text);
};

// The UTF-8 bytes of a text, and the text of UTF-8 bytes with every ill-formed sequence
// replaced by U+FFFD (what a decoder of UTF-8 that never fails gives).
struct Utf8Bytes {
    static Bytes FromText(std::string_view text);
    static std::string ToText(std::span<const std::uint8_t> bytes);
};
