/*
 * Checks the conversion between enum values and text in both directions. Parse turns a name, or a
 * number if the options allow it, into an optional value, and NameOf turns a value back into its
 * declared name. The two are not mirror images: Parse can accept a number that has no name, for
 * which NameOf then returns nothing. A text that can't be parsed gives an empty result, and an
 * error is logged only on request.
 */
#include <gtest/gtest.h>

#include "engine/reflect/Enums.h"
#include "tests/engine/reflect/ReflectTestTypes.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::EnumParseOptions;
using engine::Enums;
using reflect_tests::Element;
using reflect_tests::Rank;

// Top is the largest unsigned 64-bit number, 2^64 - 1. It does not fit a signed 64-bit integer, so
// parsing it correctly shows that unsigned enums keep their full range.
enum class Big : std::uint64_t { Top = 18446744073709551615u };
BOOST_DESCRIBE_ENUM(Big, Top)

TEST(EnumsTest, ParsesByNameCaseOrNumber) {
    struct Case {
        const char* text;
        EnumParseOptions options;
        std::optional<Element> expected;
    };
    // Without options only the exact spelling of a name matches. With acceptNumber the whole text
    // has to be the number, so a trailing letter or a leading space refuses it.
    const Case cases[] = {
        {"Water", {}, Element::Water},
        {"water", {}, std::nullopt},
        {"water", {.ignoreCase = true}, Element::Water},
        {"EARTH", {.ignoreCase = true}, Element::Earth},
        {"7", {}, std::nullopt},
        {"7", {.acceptNumber = true}, Element::Earth},
        {"3", {.acceptNumber = true}, static_cast<Element>(3)},  // a number need not be named
        {"-2", {.acceptNumber = true}, static_cast<Element>(-2)},
        {"7x", {.acceptNumber = true}, std::nullopt},
        {" 7", {.acceptNumber = true}, std::nullopt},
        {"Wind", {.ignoreCase = true, .acceptNumber = true}, std::nullopt},
        {"", {.ignoreCase = true, .acceptNumber = true}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Enums::Parse<Element>(c.text, c.options), c.expected);
    }
}

TEST(EnumsTest, KeepsNumbersInTheUnderlyingRange) {
    // For Rank 255 is the last number accepted. 256 must not wrap to 0, nor -1 to 255; both are
    // refused instead.
    EXPECT_EQ(Enums::Parse<Rank>("255", {.acceptNumber = true}), static_cast<Rank>(255));
    EXPECT_EQ(Enums::Parse<Rank>("256", {.acceptNumber = true}), std::nullopt);
    EXPECT_EQ(Enums::Parse<Rank>("-1", {.acceptNumber = true}), std::nullopt);
    EXPECT_EQ(Enums::Parse<Big>("18446744073709551615", {.acceptNumber = true}), Big::Top);
    EXPECT_EQ(Enums::NameOf(Big::Top), "Top");
}

TEST(EnumsTest, NamesValues) {
    EXPECT_EQ(Enums::NameOf(Element::Earth), "Earth");
    EXPECT_EQ(Enums::NameOf(static_cast<Element>(3)), std::nullopt);
    const engine::TypeInfo& type = engine::TypeOf<Element>();
    ASSERT_EQ(type.enumEntries().size(), 3u);
    // Entries are found by position, not by value: Earth is the third entry, at index 2, though
    // its value is 7.
    EXPECT_EQ(type.enumEntries()[2].name, "Earth");
    EXPECT_EQ(type.enumEntries()[2].value, 7);
    EXPECT_EQ(type.enumUnderlyingKind(), engine::TypeKind::Int32);
}

TEST(EnumsTest, LogsAnUnknownNameOnlyWhenAsked) {
    testing_support::LogCapture log;
    // The silent call comes first, so the empty log proves that the single message below belongs
    // to the second call.
    EXPECT_EQ(Enums::Parse<Element>("Wind"), std::nullopt);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(Enums::Parse<Element>("Wind", {.logUnknown = true}), std::nullopt);
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{
                  "Requested value 'Wind' was not found in enumeration reflect_tests.Element"}));
}

}  // namespace
