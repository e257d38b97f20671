/*
 * Covers composite formats, where an item names an argument by index and may add an alignment and
 * a specifier. Arguments travel as TextArg, which lets one table mix integers, floating-point
 * numbers, booleans and strings. Valid formats are compared with their exact output. An invalid
 * one yields the format string itself plus one logged error, which LogCapture collects for
 * comparison.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/text/TextFormat.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::TextArg;
using engine::TextFormat;
using testing_support::LogCapture;

TEST(TextFormat, PlainItemsUseTheSharedGeneralTexts) {
    EXPECT_EQ(TextFormat::Format("{0} and {1}", 1.6f, 2.0), "1.6 and 2");
    // Items may appear in any order and repeat an argument.
    EXPECT_EQ(TextFormat::Format("{1}{0}{1}", "a", 7), "7a7");
    EXPECT_EQ(TextFormat::Format("{0}/{1}/{2}", true, 'x', std::string("文本")), "True/x/文本");
    EXPECT_EQ(
        TextFormat::Format("{0} {1}", std::numeric_limits<std::uint64_t>::max(), std::int16_t{-3}),
        "18446744073709551615 -3");
    EXPECT_EQ(TextFormat::Format("{0}", 1e7f), "1E+07");
    EXPECT_EQ(TextFormat::Format("no items"), "no items");
}

TEST(TextFormat, NegativeZeroHasOneFormAndSpecifiersDropItsSign) {
    struct Case {
        const char* format;
        const char* text;
    };
    // Alignment alone keeps the general text, so "-0" is padded to " -0". With a specifier the
    // sign disappears because no nonzero digit is left.
    for (const Case& c : {Case{"{0} {1}", "-0 -0"}, Case{"[{0,3}] [{1,-3}]", "[ -0] [-0 ]"},
                          Case{"{0:F2} {1:F2}", "0.00 0.00"}, Case{"{0:0.0} {1:N1}", "0.0 0.0"}}) {
        EXPECT_EQ(TextFormat::Format(c.format, -0.0f, -0.0), c.text) << c.format;
    }
}

TEST(TextFormat, DoubledBracesAreLiteralBraces) {
    // The first two braces make a literal brace, the third opens the item, and after the item
    // closes the last two make the other literal.
    EXPECT_EQ(TextFormat::Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(TextFormat::Format("{{0}}"), "{0}");
    EXPECT_EQ(TextFormat::Format("}}{{"), "}{");
}

struct SpecCase {
    TextArg value;
    const char* spec;
    const char* text;
};

TEST(TextFormat, NumberSpecifiers) {
    // Halves round away from zero, and they are judged on the value's short decimal text, not its
    // exact binary value: 2.675f is stored slightly below 2.675 yet gives 2.68, and 9.995 gives
    // 10.00. A minus sign survives only if a nonzero digit does, so -0.001 with two decimals is
    // "0.00". Literals may stand between placeholders, which fill from the right: 123456 with
    // "00-00-00" gives 12-34-56. The lowest 64-bit integer is listed because its magnitude does
    // not fit in the signed type.
    const SpecCase cases[] = {
        // at least two integer digits
        {5, "#00", "05"},
        {123, "#00", "123"},
        {-5, "#00", "-05"},
        {7.6f, "#00", "08"},
        // at least one integer digit and exactly eight decimals, halves away from zero
        {0.123456789, "#0.00000000", "0.12345679"},
        {2.5, "#0.00000000", "2.50000000"},
        {0.000000005, "#0.00000000", "0.00000001"},
        {-0.000000005, "#0.00000000", "-0.00000001"},
        {0.1f, "#0.00000000", "0.10000000"},
        {0.25, "0.0", "0.3"},
        {-0.25, "0.0", "-0.3"},
        {2.675f, "0.00", "2.68"},
        {9.995, "0.00", "10.00"},
        {-0.001, "0.00", "0.00"},
        {12, "0.0", "12.0"},
        {0.5, "#.##", ".5"},
        {1.0, "0.##", "1"},
        {1.5, "0.0#", "1.5"},
        {1.555, "0.0#", "1.56"},
        {0, "#", ""},
        {12.5, ".00", "12.50"},
        {1234567, "#,##0", "1,234,567"},
        {1234567.891, "#,0.00", "1,234,567.89"},
        {123, "#,##0", "123"},
        {-1234, "#,#", "-1,234"},
        {1234, "0,", "1234"},
        {123456, "00-00-00", "12-34-56"},
        {5, "x#'#'\\0", "x5#0"},
        {42, "第0名", "第42名"},
        // standard specifiers
        {2.0f, "F2", "2.00"},
        {1234.5, "F", "1234.50"},
        {2.5, "F0", "3"},
        {-2.5, "f0", "-3"},
        {0.125, "F2", "0.13"},
        {-0.004, "F2", "0.00"},
        {7, "F1", "7.0"},
        {1234.5, "N0", "1,235"},
        {-1234567.125, "N2", "-1,234,567.13"},
        {999.5, "N0", "1,000"},
        {12, "N", "12.00"},
        {5, "D3", "005"},
        {-5, "D3", "-005"},
        {12345, "D2", "12345"},
        {0, "D", "0"},
        {std::numeric_limits<std::int64_t>::min(), "D", "-9223372036854775808"},
        // non-finite values and non-numbers ignore the specifier
        {std::numeric_limits<float>::infinity(), "0.00", "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {true, "0.00", "True"},
        {"text", "D3", "text"},
    };
    for (const auto& c : cases) {
        const std::string format = std::string("{0:") + c.spec + "}";
        // The single value is passed as a list of length one, so index 0 is the only valid item.
        EXPECT_EQ(TextFormat::FormatList(format, {&c.value, 1}), c.text)
            << format << " of " << c.value.ToText();
    }
}

TEST(TextFormat, AlignmentPadsInUtf16Units) {
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(TextFormat::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(TextFormat::Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(TextFormat::Format("[{0,4:0.0}]", 1.25f), "[ 1.3]");
    // The two characters take six UTF-8 bytes but two UTF-16 units, so width 4 adds two spaces.
    EXPECT_EQ(TextFormat::Format("[{0,4}]", "你好"), "[  你好]");
    // The width is a minimum: longer text is never cut.
    EXPECT_EQ(TextFormat::Format("[{0,2}]", "long"), "[long]");
}

struct BadCase {
    const char* format;
    const char* error;
};

TEST(TextFormat, BadFormatsLogOneLineAndComeBackUnchanged) {
    // Every format runs with the same two arguments, the integer 5 and the float 2.5. That is why
    // index 2 is missing, and why 'D' fails on item 1 but would be accepted on item 0.
    const BadCase cases[] = {
        {"{0", "unterminated format item"},
        {"a } b", "lone '}'"},
        {"{0{1}}", "'{' inside a format item"},
        {"{2}", "argument 2 missing (2 given)"},
        {"{x}", "bad argument index \"x\""},
        {"{}", "bad argument index \"\""},
        {"{-1}", "bad argument index \"-1\""},
        {"{0,x}", "bad alignment \"x\""},
        {"{0,100000}", "bad alignment \"100000\""},
        {"{0:Z2}", "unknown format specifier 'Z'"},
        {"{1:D2}", "'D' needs an integer"},
        {"{0:0%}", "percent and per-mille are not supported"},
        {"{0:0;-0}", "';' sections are not supported"},
        {"{0:0.0E+0}", "exponent formats are not supported"},
        {"{0:'0}", "unterminated quote"},
        {"{0:0\\}", "ends with an escape character"},
    };
    for (const auto& c : cases) {
        // Each case gets its own capture, so the comparison demands exactly one error from that
        // format alone.
        LogCapture capture;
        EXPECT_EQ(TextFormat::Format(c.format, 5, 2.5f), c.format);
        EXPECT_EQ(capture.errors(), std::vector<std::string>{std::string("Bad text format \"") +
                                                             c.format + "\": " + c.error});
    }
}

TEST(TextArg, FormatWithABadSpecifierLogsAndFallsBackToTheGeneralText) {
    LogCapture capture;
    // There is no surrounding format string to hand back here, so the result is the value's
    // general text and the log line says "number format" rather than "text format".
    EXPECT_EQ(TextArg(2.5f).Format("Q"), "2.5");
    EXPECT_EQ(capture.errors(),
              std::vector<std::string>{"Bad number format \"Q\": unknown format specifier 'Q'"});
    EXPECT_EQ(TextArg(5).Format("00"), "05");
}

}  // namespace
