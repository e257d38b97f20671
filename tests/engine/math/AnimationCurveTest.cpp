/*
 * Checks the curve's arithmetic, its key list, its error lines and its JSON form. Evaluate blends
 * the two keys around a time using their values and the tangents facing each other. That relies on
 * keys being sorted with no time twice, a rule upheld by the constructor, AddKey, MoveKey and
 * FromJson alike. Bad indices and times are logged and answered with a fallback value, so those
 * tests hold a LogCapture to read the messages.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using testing_support::LogCapture;
using Json = nlohmann::ordered_json;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(AnimationCurve, HermiteBetweenKeys) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 0.5f);

    const AnimationCurve flat = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    // With flat tangents the blend is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);

    // Over an interval of 2 a slope of 2 moves the curve by 0.125 * 2 * 2 at the middle. Only the
    // left key's out tangent and the right key's in tangent count.
    const AnimationCurve rising(
        {Keyframe(0.0f, 0.0f, 100.0f, 2.0f), Keyframe(2.0f, 0.0f, 0.0f, 100.0f)});
    EXPECT_FLOAT_EQ(rising.Evaluate(1.0f), 0.5f);
    const AnimationCurve arriving(
        {Keyframe(0.0f, 0.0f, 100.0f, 0.0f), Keyframe(2.0f, 0.0f, 2.0f, 100.0f)});
    // A slope at the right key enters with a minus sign: to arrive rising at 0 the curve must
    // first dip, by 0.125 * 2 * 2.
    EXPECT_FLOAT_EQ(arriving.Evaluate(1.0f), -0.5f);

    const AnimationCurve three(
        {Keyframe(0.0f, 0.0f), Keyframe(1.0f, 10.0f), Keyframe(3.0f, 10.0f)});
    EXPECT_FLOAT_EQ(three.Evaluate(0.5f), 5.0f);
    EXPECT_FLOAT_EQ(three.Evaluate(1.0f), 10.0f);
    EXPECT_FLOAT_EQ(three.Evaluate(2.0f), 10.0f);

    // An infinite tangent turns the interval into a step: the left value holds until the next
    // key's time is reached. Put through the normal blend, infinity would give no usable number.
    const AnimationCurve stepped({Keyframe(0.0f, 1.0f, 0.0f, kInfinity), Keyframe(1.0f, 5.0f)});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, ClampsOutsideTheKeys) {
    const AnimationCurve curve = AnimationCurve::Linear(1.0f, 3.0f, 2.0f, 7.0f);
    EXPECT_EQ(curve.Evaluate(-10.0f), 3.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 3.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 7.0f);
    EXPECT_EQ(curve.Evaluate(50.0f), 7.0f);
    // NaN compares false with every time, so it needs a defined answer: the first key's value.
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 3.0f);

    // A single key has no interval to blend over, so its value holds everywhere.
    const AnimationCurve single({Keyframe(4.0f, 9.0f)});
    EXPECT_EQ(single.Evaluate(0.0f), 9.0f);
    EXPECT_EQ(single.Evaluate(4.0f), 9.0f);
    EXPECT_EQ(single.Evaluate(8.0f), 9.0f);
    // A curve without keys evaluates to 0 instead of reading a key that is not there.
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

TEST(AnimationCurve, FactoriesWithEqualTimesGiveOneKey) {
    // Equal times would leave an interval of length zero and no slope to compute; the first value,
    // 2, is kept and 5 is dropped.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 5.0f).keys(),
              std::vector<Keyframe>{Keyframe(1.0f, 2.0f)});
    EXPECT_EQ(AnimationCurve::EaseInOut(1.0f, 2.0f, 1.0f, 5.0f).length(), 1);
    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 2.0f, 4.0f);
    EXPECT_EQ(constant.keys(), (std::vector<Keyframe>{Keyframe(0.0f, 4.0f), Keyframe(2.0f, 4.0f)}));
    EXPECT_EQ(constant.Evaluate(1.3f), 4.0f);
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed, not the number of keys: time 0 goes in front
    // of time 2, then time 1 between them. Adding can therefore shift indices a caller already
    // holds.
    EXPECT_EQ(curve.AddKey(Keyframe(2.0f, 20.0f)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(0.0f, 0.0f)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(1.0f, 10.0f)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(1.0f, 99.0f)), -1);  // an existing time is not replaced
    EXPECT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1], Keyframe(1.0f, 10.0f));

    // Moved past its neighbour it changes place; moved onto another key's time it keeps its own.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3.0f, 30.0f)), 2);
    // The keys now stand at times 1, 2 and 3. Time 2 is taken, so the moved key stays at 1, yet
    // its value still changes from 10 to 11.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.0f, 11.0f)), 0);
    EXPECT_EQ(curve.keys(), (std::vector<Keyframe>{Keyframe(1.0f, 11.0f), Keyframe(2.0f, 20.0f),
                                                   Keyframe(3.0f, 30.0f)}));
    curve.RemoveKey(1);
    EXPECT_EQ(curve.keys(), (std::vector<Keyframe>{Keyframe(1.0f, 11.0f), Keyframe(3.0f, 30.0f)}));

    // The constructor sorts its list, and of two keys with the same time the earlier in the list
    // wins: value 1, not 2.
    const AnimationCurve fromList(
        {Keyframe(1.0f, 1.0f), Keyframe(0.0f, 0.0f), Keyframe(1.0f, 2.0f)});
    EXPECT_EQ(fromList.keys(), (std::vector<Keyframe>{Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f)}));
}

TEST(AnimationCurve, BadIndicesAndTimesAreReportedAndChangeNothing) {
    LogCapture capture;
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // This copy is compared after the bad calls, to show that none of them touched the keys.
    const AnimationCurve before = curve;
    // With two keys the valid indices are 0 and 1, so 2 is the first one past the end.
    curve.RemoveKey(2);
    EXPECT_EQ(curve.MoveKey(-1, Keyframe(5.0f, 5.0f)), -1);
    // A bad read yields a default key, so callers get a value even though the index was refused.
    EXPECT_EQ(curve[7], Keyframe());
    // A NaN time has no place in a sorted list, so the key is refused with the same -1 as a
    // repeated time.
    EXPECT_EQ(curve.AddKey(Keyframe(std::nanf(""), 1.0f)), -1);
    EXPECT_EQ(curve, before);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{
                                    "AnimationCurve::RemoveKey: index 2 out of range (2 keys)",
                                    "AnimationCurve::MoveKey: index -1 out of range (2 keys)",
                                    "AnimationCurve::operator[]: index 7 out of range (2 keys)",
                                    "AnimationCurve: a key's time must be finite, not NaN",
                                }));
}

TEST(AnimationCurve, JsonRoundTrip) {
    const AnimationCurve curve(
        {Keyframe(0.0f, 0.1f, 0.0f, 1.5f), Keyframe(0.3f, -2.0f, 1e-7f, 3.4e38f)});
    const Json json = curve.ToJson();
    // Comparing text works because ordered_json keeps fields in the order they were added. Floats
    // must appear in short form: 0.1f widened to double would otherwise print as
    // 0.10000000149011612.
    EXPECT_EQ(json.dump(), R"({"keys":[{"time":0.0,"value":0.1,"inTangent":0.0,"outTangent":1.5},)"
                           R"({"time":0.3,"value":-2.0,"inTangent":1e-07,"outTangent":3.4e+38}]})");
    // The short decimals must still read back to exactly the same floats.
    EXPECT_EQ(AnimationCurve::FromJson(Json::parse(json.dump())), curve);

    // Written by hand: any order, tangents left out.
    const auto parsed = AnimationCurve::FromJson(
        Json::parse(R"({"keys":[{"time":1,"value":2},{"time":0,"value":1,"outTangent":-1}]})"));
    ASSERT_TRUE(parsed);
    // Keys are sorted on reading, and a tangent left out becomes 0.
    EXPECT_EQ(parsed->keys(),
              (std::vector<Keyframe>{Keyframe(0.0f, 1.0f, 0.0f, -1.0f), Keyframe(1.0f, 2.0f)}));
    // An empty array is valid and gives the empty curve; only a missing or wrongly typed "keys" is
    // an error.
    EXPECT_EQ(AnimationCurve::FromJson(Json::parse(R"({"keys":[]})")), AnimationCurve());
}

struct BadJsonCase {
    const char* json;
    const char* error;
};

TEST(AnimationCurve, BadJsonIsRejectedWithOneErrorLine) {
    // Key numbers in the messages count from 0 in the order of the JSON array. The value 1e39 fits
    // a double but not a float, whose largest value is about 3.4e38. A repeated time is an error
    // here, whereas the constructor quietly drops the later key.
    const BadJsonCase cases[] = {
        {R"([1,2])", R"(AnimationCurve: expected an object with a "keys" array)"},
        {R"({"key":[]})", R"(AnimationCurve: expected an object with a "keys" array)"},
        {R"({"keys":{}})", R"(AnimationCurve: expected an object with a "keys" array)"},
        {R"({"keys":[{"time":0,"value":0},5]})",
         "AnimationCurve: key 1 is not an object but number"},
        {R"({"keys":[{"value":0}]})", R"(AnimationCurve: key 0 has no "time")"},
        {R"({"keys":[{"time":0}]})", R"(AnimationCurve: key 0 has no "value")"},
        {R"({"keys":[{"time":"0","value":0}]})",
         R"(AnimationCurve: key 0 "time" is not a number but string)"},
        {R"({"keys":[{"time":0,"value":true}]})",
         R"(AnimationCurve: key 0 "value" is not a number but boolean)"},
        {R"({"keys":[{"time":0,"value":0,"inTangent":null}]})",
         R"(AnimationCurve: key 0 "inTangent" is not a number but null)"},
        {R"({"keys":[{"time":0,"value":1e39}]})",
         R"(AnimationCurve: key 0 "value" is out of float range: 1e+39)"},
        {R"({"keys":[{"time":0.5,"value":0},{"time":0.5,"value":1}]})",
         "AnimationCurve: key 1 repeats time 0.5"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so the list below holds the lines of this input alone.
        LogCapture capture;
        EXPECT_EQ(AnimationCurve::FromJson(Json::parse(c.json)), std::nullopt) << c.json;
        // Comparing the whole list also fails if a second error line follows the first.
        EXPECT_EQ(capture.errors(), std::vector<std::string>{c.error}) << c.json;
    }
}

}  // namespace
