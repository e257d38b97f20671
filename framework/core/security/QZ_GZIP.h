#pragma once
// gzip packing of texts and bytes for the packed JSON text form (JsonRW), which is off. A packed
// text is "gzip_1_" followed by the Base64 text of the gzip stream of the text's UTF-8 bytes.
//
// Failures (a text that is not Base64, bytes that are not a whole gzip stream, an unpacked size
// above kMaxUnpackedBytes) log one error line and give nothing.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/security/Bytes.h"

struct QZ_GZIP {
    static constexpr std::string_view versionGZIP = "gzip_1_";
    // Packed data comes from outside: unpacking stops rather than fill the memory.
    static constexpr std::size_t kMaxUnpackedBytes = 64u << 20;

    // Whether the text starts with the prefix; false for the empty text.
    static bool isGZIPData(std::string_view dataStr);

    static std::optional<std::string> Compress(std::string_view str);
    // Drops the first 7 characters unchecked (callers test isGZIPData first), then unpacks.
    static std::optional<std::string> Decompress(std::string_view str);

    static std::optional<Bytes> Compress(std::span<const std::uint8_t> bytes);
    static std::optional<Bytes> Decompress(std::span<const std::uint8_t> bytes);
};
