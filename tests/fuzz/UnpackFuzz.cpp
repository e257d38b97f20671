// The packed save form's layers (gzip text, Base64, the DES cipher): any input unpacks or is
// refused, within the unpacking limit, and what is packed unpacks to itself: any bytes through the
// byte forms, and any text through the text forms (texts are UTF-8, so bytes that are not read
// as U+FFFD on the way back, as every text reader of the game does).

#include "engine/text/Utf16.h"
#include "framework/core/save/JsonRW.h"
#include "framework/core/security/QZ_GZIP.h"
#include "framework/core/security/SecurityUtil.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    const std::string_view input = fuzzing::AsText(data, size);
    if (const std::optional<std::string> unpacked = QZ_GZIP::Decompress(input))
        fuzzing::Require(unpacked->size() <= QZ_GZIP::kMaxUnpackedBytes, "unpacking is bounded");
    SecurityUtil::ParseBase64(input);
    SecurityUtil::Decrypt(input, "fuzzkey1");
    JsonRW::mPlainKey = "fuzz";
    JsonRW::UndoPackedForm(input);

    const Bytes bytes(data, data + size);
    const std::optional<Bytes> packedBytes =
        QZ_GZIP::Compress(std::span<const std::uint8_t>(bytes));
    fuzzing::Require(
        packedBytes && QZ_GZIP::Decompress(std::span<const std::uint8_t>(*packedBytes)) == bytes,
        "gzip round trip of bytes");
    if (engine::Utf16::ToUtf8(engine::Utf16::FromUtf8(input)) != input) return 0;
    const std::optional<std::string> packed = QZ_GZIP::Compress(input);
    fuzzing::Require(packed && QZ_GZIP::Decompress(*packed) == input, "gzip round trip");
    fuzzing::Require(SecurityUtil::ParseBase64(SecurityUtil::ToBase64(input)) == input,
                     "Base64 round trip");
    const std::optional<std::string> enciphered = SecurityUtil::Encrypt(input, "fuzzkey1");
    fuzzing::Require(enciphered && SecurityUtil::Decrypt(*enciphered, "fuzzkey1") == input,
                     "cipher round trip");
    return 0;
}
