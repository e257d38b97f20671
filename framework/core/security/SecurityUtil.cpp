/*
 * Turns texts and bytes into hex digests, DES cipher texts carried as Base64, plain Base64 and a
 * masked byte form, and back again where an inverse exists. Encrypt and Decrypt mirror each other:
 * both get an 8-byte key from DesKeyOf, load it with SetDesKey, and run nettle's CBC mode through
 * the two block callbacks, with padding added before and stripped after. A step that fails ends
 * the call with an empty optional. No state is kept between calls.
 */
#include "framework/core/security/SecurityUtil.h"

#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/md5.h>

#include <array>

#include "engine/log/Debug.h"
#include "engine/text/Utf16.h"

namespace {

using DesKey = std::array<std::uint8_t, DES_KEY_SIZE>;

// The key (and vector) bytes: the first 8 characters of the key text, which must be 8 bytes.
std::optional<DesKey> DesKeyOf(std::string_view sKey) {
    const std::string first = engine::Utf16::Left(sKey, DES_KEY_SIZE);
    if (engine::Utf16::Length(first) < DES_KEY_SIZE) {
        engine::Debug::LogError("DES: the key needs at least 8 characters");
        return std::nullopt;
    }
    // Characters and bytes differ outside ASCII: eight letters such as é pass the length test but
    // take 16 bytes in UTF-8. The copy below would then run past the 8-byte array.
    if (first.size() != DES_KEY_SIZE) {
        engine::Debug::LogError("DES: the first 8 characters of the key must be 8 bytes");
        return std::nullopt;
    }
    DesKey key;
    std::copy(first.begin(), first.end(), key.begin());
    return key;
}

// nettle's CBC mode calls the block cipher through an untyped context.
void EncryptBlocks(const void* context, std::size_t length, std::uint8_t* dst,
                   const std::uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(context), length, dst, src);
}
void DecryptBlocks(const void* context, std::size_t length, std::uint8_t* dst,
                   const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

bool SetDesKey(des_ctx& context, const DesKey& key) {
    // nettle returns 1 for a usable key and 0 for one on its weak list; the caller then gives up
    // before any block is processed.
    if (des_set_key(&context, key.data()) != 1) {
        engine::Debug::LogError("DES: the key is a known weak key");
        return false;
    }
    return true;
}

}  // namespace

std::string SecurityUtil::MD5Encrypt32(std::string_view password) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, password.size(), reinterpret_cast<const std::uint8_t*>(password.data()));
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest;
    md5_digest(&context, digest.size(), digest.data());
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : digest) {
        // The high half of the byte comes first, so 0x3C becomes "3C" and 16 digest bytes give 32
        // digits.
        text += kHex[byte >> 4];
        text += kHex[byte & 0x0F];
    }
    return text;
}

std::optional<std::string> SecurityUtil::Encrypt(std::string_view str, std::string_view sKey) {
    const std::optional<DesKey> key = DesKeyOf(sKey);
    des_ctx context;
    // The key test comes first, so an empty optional is not dereferenced.
    if (!key || !SetDesKey(context, *key)) return std::nullopt;
    Bytes data = Utf8Bytes::FromText(str);
    // PKCS#7: 1 to 8 bytes, each holding the count, so a whole block is added to full blocks.
    const std::size_t padding = DES_BLOCK_SIZE - data.size() % DES_BLOCK_SIZE;
    // A 13-byte text gets three bytes of value 3 and grows to 16; an empty text becomes one block
    // of eight 8s.
    data.insert(data.end(), padding, static_cast<std::uint8_t>(padding));
    // CBC overwrites the vector as it goes, so it works on a copy of the key bytes.
    DesKey vector = *key;
    Bytes cipher(data.size());
    cbc_encrypt(&context, &EncryptBlocks, DES_BLOCK_SIZE, vector.data(), data.size(), cipher.data(),
                data.data());
    return Base64Bytes::Encode(cipher);
}

std::optional<std::string> SecurityUtil::Decrypt(std::string_view pToDecrypt,
                                                 std::string_view sKey) {
    const std::optional<DesKey> key = DesKeyOf(sKey);
    des_ctx context;
    if (!key || !SetDesKey(context, *key)) return std::nullopt;
    const std::optional<Bytes> cipher = Base64Bytes::Decode(pToDecrypt);
    if (!cipher) return std::nullopt;
    // An empty input must stop here as well, because data.back() below needs at least one byte and
    // CBC takes whole blocks only.
    if (cipher->empty() || cipher->size() % DES_BLOCK_SIZE != 0) {
        engine::Debug::LogError("DES: the cipher text is not a whole number of blocks");
        return std::nullopt;
    }
    DesKey vector = *key;
    Bytes data(cipher->size());
    cbc_decrypt(&context, &DecryptBlocks, DES_BLOCK_SIZE, vector.data(), cipher->size(),
                data.data(), cipher->data());
    // The last byte tells how many bytes to strip. It must be 1 to 8 and be repeated that many
    // times; with at least one whole block present, the backward walk stays inside the data.
    const std::size_t padding = data.back();
    bool padded = padding >= 1 && padding <= DES_BLOCK_SIZE;
    for (std::size_t i = 0; padded && i < padding; ++i) {
        padded = data[data.size() - 1 - i] == padding;
    }
    if (!padded) {
        engine::Debug::LogError("DES: the deciphered text has a bad padding (wrong key?)");
        return std::nullopt;
    }
    data.resize(data.size() - padding);
    return Utf8Bytes::ToText(data);
}

std::string SecurityUtil::ToBase64(std::string_view str) {
    return Base64Bytes::Encode(Utf8Bytes::FromText(str));
}

std::optional<std::string> SecurityUtil::ParseBase64(std::string_view str) {
    const std::optional<Bytes> bytes = Base64Bytes::Decode(str);
    if (!bytes) return std::nullopt;
    return Utf8Bytes::ToText(*bytes);
}

Bytes SecurityUtil::EncodeBytes_bs1(std::span<const std::uint8_t> bytes, int offSet) {
    // The sum wraps like the 32-bit integer arithmetic it stands for; only its low byte counts.
    const std::uint32_t start =
        static_cast<std::uint32_t>(offSet) + static_cast<std::uint32_t>(bytes.size() / 2);
    Bytes result(bytes.size());
    // With 4 bytes and offSet 3, start is 3 + 2 = 5 and the masks are 5, 6, 7 and 8. With offSet
    // -1 the sum wraps round to 1.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint32_t mask = start + static_cast<std::uint32_t>(i);
        result[i] = static_cast<std::uint8_t>(bytes[i] ^ (mask & 0xFFu));
    }
    return result;
}

Bytes SecurityUtil::DecodeBytes_bs1(std::span<const std::uint8_t> bytes, int offSet) {
    // The mask depends only on length, position and offSet, so a second pass with the same offSet
    // cancels the first.
    return EncodeBytes_bs1(bytes, offSet);
}
