#pragma once
// Digest, text cipher and Base64 helpers of the packed JSON text form (JsonRW), which is off.
//
// The DES text cipher only hides a text from a casual look: DES with a key taken from readable
// hex digits is obfuscation, not protection, and nothing here should be used to keep a secret.
//
// Texts are UTF-8. Failures (a key shorter than 8 characters or whose first 8 characters are not
// 8 bytes, a text that is not Base64, a cipher text with a bad length or padding) log one error
// line and give nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/security/Bytes.h"

struct SecurityUtil {
    // The MD5 digest of the text's bytes as 32 upper-case hex digits.
    static std::string MD5Encrypt32(std::string_view password);

    // DES-CBC with PKCS#7 padding; key and initialisation vector are both the bytes of the
    // first 8 characters of `sKey`. The cipher bytes travel as Base64.
    static std::optional<std::string> Encrypt(std::string_view str, std::string_view sKey);
    static std::optional<std::string> Decrypt(std::string_view pToDecrypt, std::string_view sKey);

    static std::string ToBase64(std::string_view str);
    static std::optional<std::string> ParseBase64(std::string_view str);

    // Byte i becomes byte i XOR the low 8 bits of (offSet + n / 2 + i), n the length; the
    // operation is its own inverse.
    static Bytes EncodeBytes_bs1(std::span<const std::uint8_t> bytes, int offSet);
    static Bytes DecodeBytes_bs1(std::span<const std::uint8_t> bytes, int offSet);
};
