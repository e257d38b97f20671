/*
 * Checks GUIDs through their text: the shape of a new one, the byte order of a known one, and that
 * making them takes no draws from the seeded `Random`.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/core/IdentifierSource.h"
#include "engine/core/Random.h"

namespace {

using engine::Guid;
using engine::IdentifierSource;

TEST(IdentifierSource, GuidTextIsCanonicalLowerCaseVersion4) {
    const std::string text = IdentifierSource::NewGuid().ToString();
    EXPECT_TRUE(std::regex_match(
        text, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << text;
}

TEST(IdentifierSource, ToStringWritesTheBytesInOrder) {
    Guid guid;
    for (std::size_t i = 0; i < guid.bytes.size(); ++i) {
        // The bytes run 0x00, 0x11 and so on to 15 * 17 = 0xff, so each prints as a doubled digit
        // and a swapped pair would show.
        guid.bytes[i] = static_cast<std::uint8_t>(i * 17);
    }
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
}

TEST(IdentifierSource, GuidsDifferAndLeaveTheSeededSequenceAlone) {
    engine::Random::InitState(5u);
    const float expected = engine::Random::value();
    engine::Random::InitState(5u);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(IdentifierSource::NewGuid().ToString());
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(engine::Random::value(), expected);
}

}  // namespace
