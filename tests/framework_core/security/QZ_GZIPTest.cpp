/*
 * Checks gzip packing in its two forms: raw bytes, and text that carries the packed bytes as
 * Base64 behind a fixed prefix. Good input must come back unchanged. Bad input must give nullopt
 * and one log line, which a LogCapture created before the calls collects for comparison.
 */
#include <gtest/gtest.h>

#include "framework/core/security/QZ_GZIP.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::LogCapture;

TEST(QZ_GZIPTest, TextsRoundTripThroughThePrefixedForm) {
    for (const std::string& text :
         {std::string(), std::string("a"), std::string("{\"mLevel\" : 5}"),
          std::string("中文 and 😀"), std::string(100000, 'z')}) {
        const std::optional<std::string> packed = QZ_GZIP::Compress(text);
        ASSERT_TRUE(packed);
        EXPECT_TRUE(packed->starts_with("gzip_1_"));
        EXPECT_TRUE(QZ_GZIP::isGZIPData(*packed));
        EXPECT_EQ(QZ_GZIP::Decompress(*packed), text);
    }
}

// A gzip stream has a 10-byte header and an 8-byte trailer, hence the minimum of 18. Five thousand
// equal bytes must also come out smaller than they went in.
TEST(QZ_GZIPTest, PackedBytesAreAGzipStream) {
    const Bytes data(5000, 7);
    const std::optional<Bytes> packed = QZ_GZIP::Compress(data);
    ASSERT_TRUE(packed);
    ASSERT_GE(packed->size(), 18u);
    EXPECT_EQ((*packed)[0], 0x1F);  // gzip magic and the deflate method
    EXPECT_EQ((*packed)[1], 0x8B);
    EXPECT_EQ((*packed)[2], 8);
    EXPECT_LT(packed->size(), data.size());
    EXPECT_EQ(QZ_GZIP::Decompress(*packed), data);
}

// Only the start of the text is looked at: the bare prefix passes with nothing behind it, while a
// leading space fails.
TEST(QZ_GZIPTest, PrefixTest) {
    EXPECT_TRUE(QZ_GZIP::isGZIPData("gzip_1_"));
    EXPECT_TRUE(QZ_GZIP::isGZIPData("gzip_1_H4sI"));
    EXPECT_FALSE(QZ_GZIP::isGZIPData(""));
    EXPECT_FALSE(QZ_GZIP::isGZIPData("gzip_1"));
    EXPECT_FALSE(QZ_GZIP::isGZIPData(" gzip_1_"));
}

TEST(QZ_GZIPTest, BadPackedDataLogsAndGivesNothing) {
    LogCapture log;
    std::optional<Bytes> packed = QZ_GZIP::Compress(Bytes{1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(packed);
    // Dropping 3 bytes cuts into the 8-byte trailer, so the stream is incomplete even though its
    // compressed data is all there. The copy with one extra byte fails too, since nothing may
    // follow the stream.
    const Bytes cut(packed->begin(), packed->end() - 3);
    Bytes trailing = *packed;
    trailing.push_back(0);

    EXPECT_EQ(QZ_GZIP::Decompress(cut), std::nullopt);
    EXPECT_EQ(QZ_GZIP::Decompress(trailing), std::nullopt);
    EXPECT_EQ(QZ_GZIP::Decompress(Bytes{}), std::nullopt);
    EXPECT_EQ(QZ_GZIP::Decompress(Bytes{'{', '}'}), std::nullopt);
    EXPECT_EQ(log.errors(),
              std::vector<std::string>(4, "gzip: the data is not a whole gzip stream"));

    log.clear();
    // Four characters cannot hold the seven-character prefix. The second text has the prefix, so
    // it gets as far as the Base64 step, and the message comes from there.
    EXPECT_EQ(QZ_GZIP::Decompress(std::string_view("gzip")), std::nullopt);
    EXPECT_EQ(QZ_GZIP::Decompress(std::string_view("gzip_1_!!!!")), std::nullopt);
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{"gzip: the packed text is shorter than its prefix",
                                        "Base64: the text is not valid Base64"}));
}

TEST(QZ_GZIPTest, UnpackingStopsAtTheSizeLimit) {
    LogCapture log;
    // One byte over the limit is the smallest input that must be refused.
    const std::optional<Bytes> bomb = QZ_GZIP::Compress(Bytes(QZ_GZIP::kMaxUnpackedBytes + 1, 0));
    ASSERT_TRUE(bomb);
    EXPECT_EQ(QZ_GZIP::Decompress(*bomb), std::nullopt);
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"gzip: the unpacked data is larger than the limit"});
}

}  // namespace
