/*
 * Checks the ToolCore helpers that draw random numbers, find an index in a list, interpolate along
 * points and make identifiers. Tests that need an exact outcome queue their draws in a
 * ScriptedRandom, so the order of the calls has to match the order of the queued numbers.
 * engine::Random and ToolCore::Seeds are shared state, which is why tests that depend on them set
 * them first.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/utils/tool/ToolCore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using engine::Color;
using engine::Vector3;
using testing_support::LogCapture;
using testing_support::ScriptedRandom;

// The seven queued draws serve the seven calls in order, each as a fraction of the first argument.
// Equality counts as a hit: 0.5 of 100 is 50, which hits a chance of 50 and misses 49.
TEST(ToolCoreRandomHit, SucceedsWhenTheDrawDoesNotExceedTheChance) {
    ScriptedRandom scripted({0.0f, 0.0001f, 1.0f, 0.5f, 0.5f, 1.0f, 0.0f});
    EXPECT_TRUE(ToolCore::GetRandomHit(100.0f, 0.0f));    // draw exactly 0
    EXPECT_FALSE(ToolCore::GetRandomHit(100.0f, 0.0f));   // draw just above
    EXPECT_TRUE(ToolCore::GetRandomHit(100.0f, 100.0f));  // the top end
    EXPECT_TRUE(ToolCore::GetRandomHit(100.0f, 50.0f));   // equal counts
    EXPECT_FALSE(ToolCore::GetRandomHit(100.0f, 49.0f));
    // With a maximum of 0 the draw is 0 whatever the fraction, so both ends of the range hit.
    EXPECT_TRUE(ToolCore::GetRandomHit(0.0f, 0.0f));
    EXPECT_TRUE(ToolCore::GetRandomHit(0.0f, 0.0f));
    EXPECT_EQ(scripted.remaining(), 0u);
}

// The Less form gives the first threshold that is not below the value: 20 gives index 1, 21 gives
// 2, and 31 lies past the last threshold and gives -1.
TEST(ToolCoreSteps, AtAndBetweenSteps) {
    const std::vector<int> thresholds{10, 20, 30};
    const std::vector<float> floats{10.0f, 20.0f, 30.0f};
    const std::pair<int, int> lessCases[] = {{5, 0}, {10, 0}, {20, 1}, {21, 2}, {30, 2}, {31, -1}};
    for (const auto& [value, index] : lessCases) {
        EXPECT_EQ(ToolCore::GetStepInArrayLess(thresholds, value), index) << value;
        EXPECT_EQ(ToolCore::GetStepInArrayLess(floats, static_cast<float>(value)), index) << value;
    }
    EXPECT_EQ(ToolCore::GetStepInArrayLess(std::vector<float>{}, 1.0f), -1);

    // The Acc form compares with the running sums 1, 3 and 6, so 1.5 falls in the second step. A
    // value past the total stays on the last index.
    const std::vector<float> weights{1.0f, 2.0f, 3.0f};
    const std::pair<float, int> accCases[] = {{0.0f, 0},  {1.0f, 0}, {1.5f, 1}, {3.0f, 1},
                                              {3.01f, 2}, {6.0f, 2}, {7.0f, 2}, {-1.0f, 0}};
    for (const auto& [value, index] : accCases) {
        EXPECT_EQ(ToolCore::GetStepInArrayAcc(weights, value), index) << value;
    }
    EXPECT_EQ(ToolCore::GetStepInArrayAcc(std::vector<float>{}, 1.0f), -1);
}

// Progress is multiplied by the number of segments: 0.75 of two segments is 1.5, half way from 10
// to 30. Outside 0 to 1 the end segment is extended, so 1.1 becomes 2.2 and gives 10 + 1.2 × 20 =
// 34.
TEST(ToolCoreListLerp, SweepsThePointsEvenlyAndCarriesOnPastTheEnds) {
    const std::vector<float> points{0.0f, 10.0f, 30.0f};
    const std::pair<float, float> cases[] = {{0.0f, 0.0f},   {0.25f, 5.0f}, {0.5f, 10.0f},
                                             {0.75f, 20.0f}, {1.0f, 30.0f}, {1.1f, 34.0f},
                                             {-0.1f, -2.0f}};
    for (const auto& [at, expected] : cases) {
        EXPECT_FLOAT_EQ(ToolCore::ListLerp(points, at), expected) << at;
    }
    EXPECT_FLOAT_EQ(ToolCore::ListLerp(std::vector<float>{2.0f, 4.0f}, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(ToolCore::ListLerp(std::vector<float>{7.0f}, 0.3f), 7.0f);

    const std::vector<Vector3> path{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    EXPECT_EQ(ToolCore::ListLerp(path, 0.75f), Vector3(10.0f, 5.0f, 0.0f));
    const std::vector<Color> colours{{0, 0, 0, 0}, {1, 1, 1, 1}};
    EXPECT_EQ(ToolCore::ListLerp(colours, 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));

    LogCapture capture;
    EXPECT_EQ(ToolCore::ListLerp(std::vector<float>{}, 0.5f), 0.0f);
    EXPECT_EQ(ToolCore::ListLerp(std::vector<Vector3>{}, 0.5f), Vector3::zero);
    EXPECT_EQ(capture.errors(), (std::vector<std::string>{"ToolCore.ListLerp: the list is empty",
                                                          "ToolCore.ListLerp: the list is empty"}));
}

TEST(ToolCoreIdentifiers, GuidsAreNewEvenInRepeatedSeededRuns) {
    // The set outlives both runs, so an identifier derived from the seeded sequence would come up
    // again in the second run and fail to insert.
    std::set<std::string> seen;
    for (int run = 0; run < 2; ++run) {
        engine::Random::InitState(42u);
        const float firstDraw = engine::Random::value();
        for (int i = 0; i < 50; ++i) {
            const std::string guid = ToolCore::GetGuid();
            ASSERT_EQ(guid.size(), 32u);
            EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos) << guid;
            EXPECT_TRUE(seen.insert(guid).second) << guid;
        }
        // Making identifiers does not move the seeded game sequence.
        engine::Random::InitState(42u);
        EXPECT_EQ(engine::Random::value(), firstDraw);
    }
}

TEST(ToolCoreIdentifiers, GeneratedIdsDrawFromSixtyCharacters) {
    EXPECT_EQ(ToolCore::GenerateID(0), "");
    EXPECT_EQ(ToolCore::GenerateID(-3), "");
    // Whole numbers in the script are character indexes and floats are fractions of the range.
    // Indexes 0 to 25 are a to z, 26 to 51 are A to Z and 52 to 59 are the digits 0 to 7, so the
    // fraction 1.0 gives 7.
    ScriptedRandom scripted({0, 25, 26, 51, 52, 59, 1.0f, 0.0f});
    EXPECT_EQ(ToolCore::GenerateID(8), "azAZ077a");
    engine::Random::InitState(3u);
    const std::string id = ToolCore::GenerateID(200);
    EXPECT_EQ(id.size(), 200u);
    EXPECT_EQ(id.find_first_of("89"), std::string::npos);
}

TEST(ToolCoreSeed, MixesTheCounterOnEveryCall) {
    ToolCore::Seeds = 1000;
    EXPECT_EQ(ToolCore::GetRandomGlobalSeed(5, 1), 5);
    EXPECT_NE(ToolCore::Seeds, 1000);  // mixed even though max < min
    // The counter wraps around in 32 bits instead of overflowing.
    ToolCore::Seeds = 2000000000;
    // The minimum can be drawn and the maximum cannot; an empty range, as in the last check, gives
    // the minimum.
    const int drawn = ToolCore::GetRandomGlobalSeed(3, 9);
    EXPECT_GE(drawn, 3);
    EXPECT_LT(drawn, 9);
    EXPECT_EQ(ToolCore::GetRandomGlobalSeed(4, 4), 4);
}

}  // namespace
