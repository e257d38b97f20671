/*
 * Converts bytes to and from Base64 through Nettle, and text to and from UTF-8 bytes; only Base64
 * decoding can fail.
 */
#include "framework/core/security/Bytes.h"

#include <nettle/base64.h>

#include "engine/log/Debug.h"
#include "engine/text/Utf16.h"

std::string Base64Bytes::Encode(std::span<const std::uint8_t> bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<Bytes> Base64Bytes::Decode(std::string_view text) {
    base64_decode_ctx context;
    base64_decode_init(&context);
    // An upper bound, trimmed once the real count is known: "QQ==" reserves 3 bytes and yields 1.
    Bytes bytes(BASE64_DECODE_LENGTH(text.size()));
    std::size_t written = bytes.size();
    const bool decoded =
        base64_decode_update(&context, &written, bytes.data(), text.size(), text.data()) == 1 &&
        base64_decode_final(&context) == 1;
    // The update call rejects wrong characters; the final call rejects text that stops inside a
    // group.
    if (!decoded) {
        engine::Debug::LogError("Base64: the text is not valid Base64");
        return std::nullopt;
    }
    bytes.resize(written);
    return bytes;
}

Bytes Utf8Bytes::FromText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string Utf8Bytes::ToText(std::span<const std::uint8_t> bytes) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // The round trip through UTF-16 is what replaces ill-formed sequences.
    return engine::Utf16::ToUtf8(engine::Utf16::FromUtf8(raw));
}
