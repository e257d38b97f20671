/*
 * Checks the text and byte helpers: MD5 as hex, DES with a Base64 result, Base64 alone, and a
 * position-dependent XOR. Known answers pin the output formats, and round trips show that each
 * reverse step undoes its partner. Failures are expected as nullopt plus a log line, so those
 * tests create a LogCapture before calling.
 */
#include <gtest/gtest.h>

#include "framework/core/security/SecurityUtil.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::LogCapture;

// The last case is one character but three UTF-8 bytes, so it fails if anything other than the
// UTF-8 form is hashed.
TEST(SecurityUtilTest, Md5IsUpperCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(SecurityUtil::MD5Encrypt32(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(SecurityUtil::MD5Encrypt32("The quick brown fox jumps over the lazy dog"),
              "9E107D9D372BB6826BD81D3542A419D6");
    EXPECT_EQ(SecurityUtil::MD5Encrypt32("中"), "AED1DFBC31703955E64806B799B67645");
}

struct DesVector {
    const char* plain;
    const char* key;
    const char* cipher;  // from an independent DES-CBC implementation, key = vector
};

class DesVectorTest : public ::testing::TestWithParam<DesVector> {};

// Each direction is compared with the fixed vector rather than with the other, so a matching
// mistake in both would still show.
TEST_P(DesVectorTest, MatchesTheKnownCipherAndRoundTrips) {
    const DesVector& vector = GetParam();
    EXPECT_EQ(SecurityUtil::Encrypt(vector.plain, vector.key), vector.cipher);
    EXPECT_EQ(SecurityUtil::Decrypt(vector.cipher, vector.key), vector.plain);
}

// The cipher length follows from padding to whole 8-byte blocks: "hello world" is 11 bytes, padded
// to 16, which gives 24 Base64 characters; "abc" is padded to 8, which gives 12.
INSTANTIATE_TEST_SUITE_P(Known, DesVectorTest,
                         ::testing::Values(DesVector{"hello world", "12345678",
                                                     "CyqS6B+0nOGkMmaqyup7gQ=="},
                                           DesVector{"abc", "12345678", "9YR6ZPdZufM="},
                                           // A full padding block for the empty text.
                                           DesVector{"", "12345678", "RDHMAmeVSGY="},
                                           // Only the first 8 characters of the key count.
                                           DesVector{"中文", "ABCDEFGHxyz", "/waVD35y/kk="}));

TEST(SecurityUtilTest, DesRoundTripsLongTexts) {
    // 1000 letters and two 3-byte characters make 1006 bytes, so the text spans many blocks and
    // ends inside one.
    const std::string text = std::string(1000, 'x') + "末尾";
    const std::optional<std::string> cipher = SecurityUtil::Encrypt(text, "0123456789ABCDEF");
    ASSERT_TRUE(cipher);
    EXPECT_EQ(SecurityUtil::Decrypt(*cipher, "0123456789ABCDEF"), text);
}

struct DesFailure {
    const char* cipher;
    const char* key;
    const char* message;
};

class DesFailureTest : public ::testing::TestWithParam<DesFailure> {};

// The comparison is with the whole log, so a second message for the same failure would break the
// test as well.
TEST_P(DesFailureTest, LogsOneLineAndGivesNothing) {
    LogCapture log;
    EXPECT_EQ(SecurityUtil::Decrypt(GetParam().cipher, GetParam().key), std::nullopt);
    EXPECT_EQ(log.errors(), std::vector<std::string>{GetParam().message});
}

// Each row gets past the checks of the rows before it. "1234567中" has 8 characters but 10 bytes.
// "YWJj" is valid Base64 but carries only 3 bytes, not a block of 8. In the last row key and
// length are acceptable, so the mistake shows only in the padding after deciphering.
INSTANTIATE_TEST_SUITE_P(
    Bad, DesFailureTest,
    ::testing::Values(
        DesFailure{"9YR6ZPdZufM=", "1234567", "DES: the key needs at least 8 characters"},
        DesFailure{"9YR6ZPdZufM=", "1234567中",
                   "DES: the first 8 characters of the key must be 8 bytes"},
        DesFailure{"not base64!", "12345678", "Base64: the text is not valid Base64"},
        DesFailure{"YWJj", "12345678", "DES: the cipher text is not a whole number of blocks"},
        DesFailure{"9YR6ZPdZufM=", "87654321",
                   "DES: the deciphered text has a bad padding (wrong key?)"}));

TEST(SecurityUtilTest, EncryptRefusesAShortKey) {
    LogCapture log;
    EXPECT_EQ(SecurityUtil::Encrypt("abc", "short"), std::nullopt);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"DES: the key needs at least 8 characters"});
}

// "Man" fills a 3-byte group exactly, while "ab" leaves one byte free and ends in a single "=".
// That sign is required when parsing: "YWI" without it is refused.
TEST(SecurityUtilTest, Base64OfTextsRoundTrips) {
    EXPECT_EQ(SecurityUtil::ToBase64(""), "");
    EXPECT_EQ(SecurityUtil::ToBase64("Man"), "TWFu");
    EXPECT_EQ(SecurityUtil::ToBase64("中"), "5Lit");
    EXPECT_EQ(SecurityUtil::ToBase64("ab"), "YWI=");
    EXPECT_EQ(SecurityUtil::ParseBase64("YWI="), "ab");
    EXPECT_EQ(SecurityUtil::ParseBase64("5Lit"), "中");
    const std::string text = "line\nwith \"quotes\" and 表情 😀";
    EXPECT_EQ(SecurityUtil::ParseBase64(SecurityUtil::ToBase64(text)), text);

    LogCapture log;
    EXPECT_EQ(SecurityUtil::ParseBase64("YWI"), std::nullopt);  // cut-off group
    EXPECT_EQ(SecurityUtil::ParseBase64("Y*I="), std::nullopt);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST(SecurityUtilTest, ByteXorDependsOnPositionAndUndoesItself) {
    // The mask for byte i is offset + n / 2 + i. Here n / 2 is 2 and the offset 0, so zero bytes
    // turn into the masks 2, 3, 4, 5.
    const Bytes four = {0, 0, 0, 0};
    EXPECT_EQ(SecurityUtil::EncodeBytes_bs1(four, 0), (Bytes{2, 3, 4, 5}));
    const Bytes odd = {0x10, 0x20, 0x30};  // n / 2 = 1, offset 250: masks 251, 252, 253
    EXPECT_EQ(SecurityUtil::EncodeBytes_bs1(odd, 250), (Bytes{0x10 ^ 251, 0x20 ^ 252, 0x30 ^ 253}));
    // Masks past 255 keep their low 8 bits, negative offsets too.
    EXPECT_EQ(SecurityUtil::EncodeBytes_bs1(Bytes{0}, 255), Bytes{255});
    // The masks are 255 + 1 + 0 = 256 and 257, whose low 8 bits are 0 and 1.
    EXPECT_EQ(SecurityUtil::EncodeBytes_bs1(Bytes{0, 0}, 255), (Bytes{0, 1}));
    EXPECT_EQ(SecurityUtil::EncodeBytes_bs1(Bytes{0}, -1), Bytes{255});
    const Bytes data = {1, 2, 3, 250, 251, 0, 99};
    // Decoding needs the same offset and the same length as encoding, because both go into the
    // mask.
    EXPECT_EQ(SecurityUtil::DecodeBytes_bs1(SecurityUtil::EncodeBytes_bs1(data, 17), 17), data);
    EXPECT_TRUE(SecurityUtil::EncodeBytes_bs1(Bytes{}, 5).empty());
}

}  // namespace
