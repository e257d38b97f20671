/*
 * Checks Ex's static helpers against literal expected values, from logging and vector maths to
 * lookups, enum handling and text formatting. The tests share no state: each one builds its own
 * inputs and calls the helpers directly. Where a helper reports through the log or draws random
 * numbers, a local LogCapture or ScriptedRandom stands in and must be created before the call it
 * observes. Many expected values sit on an edge, such as a rounding tie, a range end or an index
 * just outside a list, so a small change in a helper's arithmetic shows up here.
 */
#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <climits>
#include <map>
#include <unordered_map>
#include <vector>

#include "framework/core/ex/Ex.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using engine::LogType;
using engine::Vector2;
using engine::Vector3;
using testing_support::LogCapture;
using testing_support::LoggedLine;
using testing_support::ScriptedRandom;

enum class TestKind { Zero = 0, First = 1, Last = 31, Beyond = 32 };
BOOST_DESCRIBE_ENUM(TestKind, Zero, First, Last, Beyond)

struct Named {
    std::string ToString() const { return "named record"; }
};

TEST(ExLog, WritesTheMessageAloneWhateverTheColourAndPrefix) {
    LogCapture capture;
    // Colour and prefix are passed but must leave no trace in the captured text. The message
    // itself may be a string, a number or a type with ToString(), and an empty message still
    // produces a line.
    Ex::log("plain", engine::Color::red, "[prefix]");
    Ex::logError(12.5f, engine::Color::green, "ERR:");
    Ex::log(Named{});
    Ex::log("");
    EXPECT_EQ(capture.lines(), (std::vector<LoggedLine>{{LogType::Log, "plain"},
                                                        {LogType::Error, "12.5"},
                                                        {LogType::Log, "named record"},
                                                        {LogType::Log, ""}}));
}

TEST(ExVectors, SettersMirrorAndFlatten) {
    const Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(Ex::xySet(v, 7.0f, 8.0f), Vector3(7.0f, 8.0f, 3.0f));
    EXPECT_EQ(Ex::xSet(v, 7.0f), Vector3(7.0f, 2.0f, 3.0f));
    EXPECT_EQ(Ex::ySet(v, 7.0f), Vector3(1.0f, 7.0f, 3.0f));
    EXPECT_EQ(Ex::zSet(v, 7.0f), Vector3(1.0f, 2.0f, 7.0f));
    EXPECT_EQ(Ex::to3d(Vector2(4.0f, 5.0f)), Vector3(4.0f, 5.0f, 0.0f));
    EXPECT_EQ(Ex::mirror(v, true, false, true), Vector3(-1.0f, 2.0f, -3.0f));
}

TEST(ExVectors, RotationsTurnCounterClockwiseAboutTheirAxis) {
    const Vector3 v(1.0f, 2.0f, 3.0f);
    // The angle is in degrees. A quarter turn about z takes (1, 2) to (-2, 1) and leaves z alone.
    // The turned components are compared with a tolerance because 90 degrees in floating-point
    // radians does not give a cosine of exactly 0.
    const Vector3 z = Ex::rotateZ(v, 90.0f);
    EXPECT_NEAR(z.x, -2.0f, 1e-6f);
    EXPECT_NEAR(z.y, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(z.z, 3.0f);
    const Vector3 y = Ex::rotateY(v, 90.0f);
    EXPECT_NEAR(y.x, -3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(y.y, 2.0f);
    EXPECT_NEAR(y.z, 1.0f, 1e-6f);
    const Vector3 x = Ex::rotateX(v, 90.0f);
    EXPECT_FLOAT_EQ(x.x, 1.0f);
    EXPECT_NEAR(x.y, 3.0f, 1e-6f);
    EXPECT_NEAR(x.z, -2.0f, 1e-6f);
    // Exact equality pins the order of the arithmetic: a float product for the radians,
    // double-precision trigonometry, then narrowing to float. Computing it another way could
    // change the last bits and fail here.
    const Vector2 flat = Ex::rotate(Vector2(1.0f, 0.0f), 30.0f);
    // cos and sin of 30 degrees, taken in double precision from the single-precision radians.
    EXPECT_EQ(flat.x, static_cast<float>(std::cos(static_cast<double>(30.0f * 0.017453292f))));
    EXPECT_EQ(flat.y, static_cast<float>(std::sin(static_cast<double>(30.0f * 0.017453292f))));
}

TEST(ExVectors, ToDir4IgnoresHeight) {
    EXPECT_EQ(Ex::toDir4(Vector3(2.0f, 7.0f, 1.0f)), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Ex::toDir4(Vector3(-1.0f, 0.0f, 0.2f)), Vector3(-1.0f, 0.0f, 0.0f));
    // The horizontal component with the larger magnitude wins and keeps its sign: |z| = 1 beats
    // |x| = 0.5, so the result lies along z.
    EXPECT_EQ(Ex::toDir4(Vector3(0.5f, 0.0f, 1.0f)), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Ex::toDir4(Vector3(0.5f, 0.0f, -1.0f)), Vector3(0.0f, 0.0f, -1.0f));
    // With x and z both zero there is no horizontal direction to choose, and the result falls back
    // to +x rather than a zero vector.
    EXPECT_EQ(Ex::toDir4(Vector3(0.0f, 5.0f, 0.0f)), Vector3(1.0f, 0.0f, 0.0f));
}

TEST(ExRayCast, HitsInFrontWritesBehindAndRejectsParallel) {
    // A right triangle in the plane z = 0, so a point in that plane is inside when x and y are not
    // negative and x + y is at most 1. The value 9 in hit is a marker that shows whether rayCast
    // wrote to it.
    const Vector3 p1(0.0f, 0.0f, 0.0f), p2(1.0f, 0.0f, 0.0f), p3(0.0f, 1.0f, 0.0f);
    Vector3 hit(9.0f, 9.0f, 9.0f);
    EXPECT_TRUE(Ex::rayCast({0.25f, 0.25f, -1.0f}, {0.0f, 0.0f, 1.0f}, p1, p2, p3, hit));
    EXPECT_EQ(hit, Vector3(0.25f, 0.25f, 0.0f));

    // This ray runs along x, parallel to the triangle's plane, so there is no intersection point
    // to write and the marker must survive.
    hit = Vector3(9.0f, 9.0f, 9.0f);
    EXPECT_FALSE(Ex::rayCast({0.25f, 0.25f, -1.0f}, {1.0f, 0.0f, 0.0f}, p1, p2, p3, hit));
    EXPECT_EQ(hit, Vector3(9.0f, 9.0f, 9.0f));

    // Starting beyond the triangle and pointing away: no hit, but the point is written.
    EXPECT_FALSE(Ex::rayCast({0.25f, 0.5f, 1.0f}, {0.0f, 0.0f, 1.0f}, p1, p2, p3, hit));
    // The plane is met at distance -1 along the ray: z = 1 + (-1) * 1 = 0. Callers must therefore
    // go by the return value, not by whether hit changed.
    EXPECT_EQ(hit, Vector3(0.25f, 0.5f, 0.0f));

    // Outside the triangle: untouched.
    hit = Vector3(9.0f, 9.0f, 9.0f);
    // The ray meets the plane at (0.75, 0.75), where x + y = 1.5, outside the triangle although
    // the plane itself lies in front.
    EXPECT_FALSE(Ex::rayCast({0.75f, 0.75f, -1.0f}, {0.0f, 0.0f, 1.0f}, p1, p2, p3, hit));
    EXPECT_EQ(hit, Vector3(9.0f, 9.0f, 9.0f));
}

TEST(ExNumbers, RoundingHalvesToEvenAndFractionsKeepTheSign) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Rounding halves away from zero
    // would give 3 for the latter.
    EXPECT_EQ(Ex::round(0.5f), 0);
    EXPECT_EQ(Ex::round(1.5f), 2);
    EXPECT_EQ(Ex::round(2.5f), 2);
    EXPECT_EQ(Ex::round(3.5f), 4);
    EXPECT_EQ(Ex::round(-2.5f), -2);
    EXPECT_EQ(Ex::ceil(1.1f), 2);
    EXPECT_EQ(Ex::floor(-1.1f), -2);
    EXPECT_EQ(Ex::floorF(-1.5f), -2.0f);
    EXPECT_EQ(Ex::frac(-0.75f), -0.75f);
    // The fraction is what remains after cutting towards zero: -1.25 - (-1) = -0.25. Subtracting
    // the floor, -2, would give 0.75 instead.
    EXPECT_EQ(Ex::frac(-1.25f), -0.25f);
    EXPECT_EQ(Ex::frac(2.5), 0.5);
    EXPECT_EQ(Ex::max(2, 3), 3);
    EXPECT_EQ(Ex::min(2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Ex::abs(-4), 4);
    EXPECT_EQ(Ex::abs(-4.5f), 4.5f);
}

TEST(ExNumbers, RandomRangesAtTheirEnds) {
    // Six scripted values for the six calls below, in order: a 1 asks for the top of the range and
    // a 0 for the bottom. Adding or reordering a call shifts which value each one gets.
    ScriptedRandom scripted({1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f});
    EXPECT_EQ(Ex::rand(3), 2);  // upper end excluded
    EXPECT_EQ(Ex::rand(3), -3);
    EXPECT_EQ(Ex::rand(3.0f), 3.0f);  // both ends possible
    EXPECT_EQ(Ex::rand(3.0f), -3.0f);
    EXPECT_EQ(Ex::rand(2, 5), 4);
    EXPECT_EQ(Ex::rand(2.0f, 5.0f), 2.0f);
}

TEST(ExLoops, CallsEachIndexFromTheStart) {
    std::vector<int> calls;
    Ex::loop(0, [&](int i) { calls.push_back(i); });
    EXPECT_TRUE(calls.empty());
    // The first argument is the exclusive end and the second the start, so (3, 1) visits 1 and 2,
    // while (2, 5) starts past its end and visits nothing.
    Ex::loop(3, 1, [&](int i) { calls.push_back(i); });
    Ex::loop(2, 5, [&](int i) { calls.push_back(i); });
    Ex::loop(2, [&](int i) { calls.push_back(i); });
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 0, 1}));

    LogCapture capture;
    // A null action is reported once, not once per index, and does not throw.
    Ex::loop(2, nullptr);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"Ex.loop: the action is null"}));
}

TEST(ExGetVal, TypedDictionaryAndArrayFallBackToTheDefault) {
    const std::map<std::string, int> dict{{"a", 1}};
    EXPECT_EQ(Ex::getVal(dict, "a", 7), 1);
    EXPECT_EQ(Ex::getVal(dict, "b", 7), 7);
    const std::map<std::string, int>* absent = nullptr;
    EXPECT_EQ(Ex::getVal(absent, "a", 7), 7);

    // One element of each sort: a number, a numeric text and an empty std::any. The indices -1 and
    // 3 used below lie just outside the list on either side.
    const std::vector<std::any> list{std::any(5), std::any(std::string("12")), std::any()};
    EXPECT_EQ(Ex::getVal(list, -1, 9), 9);
    EXPECT_EQ(Ex::getVal(list, 3, 9), 9);
    EXPECT_EQ(Ex::getVal(list, 0, 9), 5);
    EXPECT_EQ(Ex::getVal(list, 1, 9), 12);       // a text is converted
    EXPECT_EQ(Ex::getVal(list, 2, 9), 9);        // a missing value
    EXPECT_EQ(Ex::getVal(list, 0, 1.5f), 5.0f);  // to the default's kind
    // The type of the default decides the type of the result, so the same stored 5 comes back as
    // an int, a float or a text.
    EXPECT_EQ(Ex::getVal(list, 0, std::string()), "5");
}

TEST(ExGetVal, UntypedDictionaryConvertsOnlyWhenAsked) {
    const std::unordered_map<std::string, std::any> dict{{"int", 3},
                                                         {"text", std::string("2.5")},
                                                         {"word", std::string("abc")},
                                                         {"big", 3.0e10},
                                                         {"half", 2.5},
                                                         {"flag", true}};
    // The last argument switches conversion on. Without it, only a value stored with exactly the
    // default's type is returned.
    EXPECT_EQ(Ex::getVal(dict, "int", 0, false), 3);
    EXPECT_EQ(Ex::getVal(dict, "int", 0.0, false), 0.0);  // not a double, no conversion
    EXPECT_EQ(Ex::getVal(dict, "int", 0.0, true), 3.0);
    EXPECT_EQ(Ex::getVal(dict, "text", 0.0f, true), 2.5f);
    EXPECT_EQ(Ex::getVal(dict, "text", -1, true), -1);  // "2.5" is no integer text
    EXPECT_EQ(Ex::getVal(dict, "word", -1, true), -1);
    EXPECT_EQ(Ex::getVal(dict, "big", -1, true), -1);  // beyond int
    EXPECT_EQ(Ex::getVal(dict, "half", -1, true), 2);  // rounded half to even
    EXPECT_EQ(Ex::getVal(dict, "flag", -1, true), 1);
    EXPECT_EQ(Ex::getVal(dict, "flag", std::string(), true), "True");
    EXPECT_EQ(Ex::getVal(dict, "missing", 4, true), 4);
    const std::unordered_map<std::string, std::any>* absent = nullptr;
    EXPECT_EQ(Ex::getVal(absent, "int", 4, true), 4);
}

TEST(ExEnums, ToEnumNeedsTheExactNameAndToBitTheLowFiveBits) {
    LogCapture capture;
    EXPECT_EQ(Ex::toEnum<TestKind>("Last", "here"), TestKind::Last);
    // Names are matched case-sensitively. A failed match yields Zero and logs a message that ends
    // with the caller's own text.
    EXPECT_EQ(Ex::toEnum<TestKind>("last", "in the test"), TestKind::Zero);
    EXPECT_EQ(capture.messages(),
              (std::vector<std::string>{"can't cast last to {anonymous}.TestKind in the test"}));
    EXPECT_EQ(Ex::toBit(TestKind::Zero), 1);
    EXPECT_EQ(Ex::toBit(TestKind::First), 2);
    // Shifting 1 left by 31 sets the sign bit of a 32-bit int, which makes the value INT_MIN.
    EXPECT_EQ(Ex::toBit(TestKind::Last), INT_MIN);
    EXPECT_EQ(Ex::toBit(TestKind::Beyond), 0);
}

TEST(ExSync, ViewsOfOneTableShareItsContent) {
    std::unordered_map<std::string, int> table;
    auto view = Ex::sync(table);
    view.Set("a", 1);
    // A second view made from the same table sees what the first one wrote, so the entries belong
    // to the table and not to a view.
    EXPECT_EQ(Ex::sync(table).Get("a"), 1);
    EXPECT_TRUE(view.Remove("a"));
    EXPECT_EQ(view.Count(), 0u);
}

TEST(ExTimeText, CountDownFromDays) {
    // 1.5 days are 36 hours. Hours keep counting past 24 instead of turning into days.
    EXPECT_EQ(Ex::getCountDownTimeFromDays(1.5f), "36:00:00");
    EXPECT_EQ(Ex::getCountDownTimeFromDays(0.0f), "00:00");
    // 1/48 of a day is 30 minutes, and the hours are still written as 00. Only a zero or negative
    // time uses the short form.
    EXPECT_EQ(Ex::getCountDownTimeFromDays(1.0f / 48.0f), "00:30:00");
    EXPECT_EQ(Ex::getCountDownTimeFromDays(5.0f), "120:00:00");
    EXPECT_EQ(Ex::getCountDownTimeFromDays(-0.25f), "00:00");  // negative reads as 0
}

TEST(ExTimeText, SecondsToClockText) {
    // Here the hours appear only from 3600 seconds on and are not padded: 3661 = 3600 + 60 + 1
    // gives 1:01:01. Negative input reads as zero.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {59, "00:59"},     {600, "10:00"},       {599, "09:59"}, {3600, "1:00:00"},
        {3661, "1:01:01"}, {36000, "10:00:00"},  {0, "00:00"},   {-1, "00:00"},
        {-3700, "00:00"},  {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) {
        // The streamed seconds name the failing case, since all cases share this one line.
        EXPECT_EQ(Ex::getTimeStrFromSeconds(seconds), text) << seconds;
    }
}

TEST(ExColorText, HexDigitsTruncateOrRound) {
    // codeStr cuts off the fraction: 0.5 * 255 = 127.5 becomes 127, or 7f. colorToStr below rounds
    // the same value to 128, or 80, writes capitals and leaves alpha out.
    EXPECT_EQ(Ex::codeStr({1.0f, 0.5f, 0.0f, 1.0f}), "ff7f00ff");
    EXPECT_EQ(Ex::codeStr({2.0f, -1.0f, 0.05f, 0.0f}), "ff000c00");  // clamped, two digits
    EXPECT_EQ(Ex::colorToStr({1.0f, 0.5f, 0.0f, 0.3f}), "FF8000");
    EXPECT_EQ(Ex::colorToStr({1.5f, -0.5f, 0.0f, 1.0f}), "FF0000");
}

TEST(ExColorText, StrColorReadsHtmlTexts) {
    EXPECT_EQ(Ex::strColor("#FF000080"), engine::Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    // In the short form each digit is doubled, so f stands for ff, and a missing alpha means
    // opaque.
    EXPECT_EQ(Ex::strColor("#0f0"), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(Ex::strColor("Orange"), engine::Color(1.0f, 165.0f / 255.0f, 0.0f, 1.0f));
    LogCapture capture;
    // Five digits fit no colour form, so the result is white plus one logged error that quotes the
    // text.
    EXPECT_EQ(Ex::strColor("#12345"), engine::Color::white);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"Ex.strColor: \"#12345\" is no colour"}));
}

}  // namespace
