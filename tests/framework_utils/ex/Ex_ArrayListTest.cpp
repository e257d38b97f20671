/*
 * Pins down the Ex_ArrayList helpers with exact inputs and results, from random picks and shuffles
 * to bounded reads, searches, list building and word matching. Random helpers become predictable
 * through ScriptedRandom, a queue whose draws are used in order and whose remaining() shows how
 * many a call took. The permutation test uses a seeded generator instead. LogCapture holds the
 * error lines logged during its lifetime, so it is created just before the calls expected to fail.
 */
#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "framework/utils/ex/Ex_ArrayList.h"
#include "framework/utils/tool/ToolCore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using testing_support::LogCapture;
using testing_support::ScriptedRandom;
using Strings = std::vector<std::string>;

TEST(Ex_ArrayListPick, PicksOneDrawnIndexAndDrawsNothingForAnEmptyList) {
    const Strings three{"a", "b", "c"};
    // The draws are taken in order: 2 picks "c" from index 2, then 0 picks "a" from index 0.
    ScriptedRandom scripted({2, 0});
    EXPECT_EQ(Ex_ArrayList::randGet(three, std::string("d")), "c");
    EXPECT_EQ(Ex_ArrayList::randGet(three), "a");

    // This draw has to outlive the empty-list call, because the one-element list below takes it. A
    // 1 is no valid index there, yet the single element still comes back.
    scripted.Queue({1});
    EXPECT_EQ(Ex_ArrayList::randGet(Strings{}, std::string("d")), "d");
    EXPECT_EQ(scripted.remaining(), 1u);  // no draw was made
    EXPECT_EQ(Ex_ArrayList::randGet(Strings{"only"}, std::string("d")), "only");
    EXPECT_EQ(scripted.remaining(), 0u);  // one draw, as for any other list

    LogCapture capture;
    // With no default to fall back on, an empty list gives an empty value and logs an error, and
    // the queued draw stays unused.
    scripted.Queue({0});
    EXPECT_EQ(Ex_ArrayList::randGet(Strings{}), "");
    EXPECT_EQ(scripted.remaining(), 1u);
    EXPECT_EQ(capture.errors(), (Strings{"Ex_ArrayList.randGet: the list is empty"}));
}

// A draw becomes an index by its remainder over the list length: in a list of 4, a draw of 5 gives
// j = 1 and 6 gives j = 2.
TEST(Ex_ArrayListShuffle, SwapsEachPositionWithADrawnOne) {
    const Strings input{"a", "b", "c", "d"};
    // i = 0: r in [1, 5) -> 3, swap 0 and 3: d b c a
    // i = 1: r in [2, 6) -> 5, j = 1, no swap
    // i = 2: r in [3, 7) -> 4, j = 0: c b d a
    // i = 3: r in [4, 8) -> 6, j = 2: c b a d
    ScriptedRandom scripted({3, 5, 4, 6});
    EXPECT_EQ(Ex_ArrayList::RandomArrayList(input), (Strings{"c", "b", "a", "d"}));
    // The shuffle works on its own list, so the caller's order survives.
    EXPECT_EQ(input, (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(scripted.remaining(), 0u);

    scripted.Queue({3, 5, 4, 6});  // the twin follows the same pattern
    EXPECT_EQ(ToolCore::RandomArrayList(input), (Strings{"c", "b", "a", "d"}));

    EXPECT_TRUE(Ex_ArrayList::RandomArrayList(Strings{}).empty());
    // For one element the range is [1, 2), so the draw is 1 and the element is swapped with
    // itself.
    scripted.Queue({1});
    EXPECT_EQ(Ex_ArrayList::RandomArrayList(Strings{"x"}), (Strings{"x"}));
}

TEST(Ex_ArrayListShuffle, AlwaysGivesAPermutation) {
    engine::Random::InitState(7u);
    // Must stay in ascending order, since each sorted result is compared with it directly. A lost
    // or doubled element would then show up.
    const std::vector<int> input{1, 2, 3, 4, 5, 6, 7};
    for (int round = 0; round < 50; ++round) {
        std::vector<int> shuffled = Ex_ArrayList::RandomArrayList(input);
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, input);
    }
}

TEST(Ex_ArrayListCopy, CopiesEachElementOnceIntoANewList) {
    const Strings input{"a", "b", "c"};
    Strings copy = Ex_ArrayList::Copy(input);
    EXPECT_EQ(copy, input);
    copy[0] = "z";
    EXPECT_EQ(input[0], "a");
}

TEST(Ex_ArrayListReads, BoundedReadsGiveTheDefaultOutside) {
    const std::vector<int> list{10, 20, 30};
    EXPECT_EQ(Ex_ArrayList::getVal(list, -1, 7), 7);
    EXPECT_EQ(Ex_ArrayList::getVal(list, 3, 7), 7);
    EXPECT_EQ(Ex_ArrayList::getVal(list, 2, 7), 30);
    const std::vector<int>* absent = nullptr;
    EXPECT_EQ(Ex_ArrayList::getVal(absent, 0, 7), 7);

    // The index is y × width + x, so (2, 1) reads 1 × 3 + 2 = 5.
    const std::vector<int> grid{0, 1, 2, 3, 4, 5};  // three wide
    EXPECT_EQ(Ex_ArrayList::getVal_XY(grid, 2, 1, 3), 5);
    EXPECT_EQ(Ex_ArrayList::getVal_XY(grid, 3, 1, 3), 0);  // index 6: the empty value
    EXPECT_EQ(Ex_ArrayList::getVal_XY(grid, 4, 0, 3), 4);  // x is not checked against the width
    EXPECT_EQ(Ex_ArrayList::getVal_XY(std::vector<int>{}, 0, 0, 3), 0);
}

TEST(Ex_ArrayListReads, GridWritesInsideOnly) {
    std::vector<int> grid(6, 0);
    Ex_ArrayList::setVal_XY(grid, 1, 1, 3, 9);
    EXPECT_EQ(grid[4], 9);
    LogCapture capture;
    // (0, 2) gives index 6, one past the end, and (-1, 0) gives -1. Both writes are dropped, with
    // one error line each.
    Ex_ArrayList::setVal_XY(grid, 0, 2, 3, 9);
    Ex_ArrayList::setVal_XY(grid, -1, 0, 3, 9);
    EXPECT_EQ(grid, (std::vector<int>{0, 0, 0, 0, 9, 0}));
    EXPECT_EQ(capture.errors(),
              (Strings{"Ex_ArrayList.setVal_XY: index 6 is outside the list of 6",
                       "Ex_ArrayList.setVal_XY: index -1 is outside the list of 6"}));
}

// The first match in list order wins. A miss gives 0 from find, which looks the same as a found 0,
// while findIndex gives -1, which is no valid index.
TEST(Ex_ArrayListSearch, FindsByPredicate) {
    const std::vector<int> list{3, 8, 5, 10};
    const auto even = [](int v) { return v % 2 == 0; };
    EXPECT_EQ(Ex_ArrayList::find(list, even), 8);
    EXPECT_EQ(Ex_ArrayList::find(std::list<int>{1, 4, 6}, even), 4);
    EXPECT_EQ(Ex_ArrayList::find(std::list<int>{}, even), 0);
    EXPECT_EQ(Ex_ArrayList::find(list, [](int v) { return v > 100; }), 0);
    EXPECT_EQ(Ex_ArrayList::findIndex(list, even), 1);
    EXPECT_EQ(Ex_ArrayList::findIndex(list, [](int v) { return v > 100; }), -1);
    EXPECT_EQ(Ex_ArrayList::findAll(list, even), (std::vector<int>{8, 10}));
}

TEST(Ex_ArrayListBuild, SortMergeAddAndMembershipMakeNewLists) {
    const std::vector<int> list{3, 1, 2};
    EXPECT_EQ(Ex_ArrayList::sort(list), (std::vector<int>{1, 2, 3}));
    // The comparer returns a signed number, not a bool: for a = 3 and b = 1 it gives -2, and a
    // negative result puts a first, hence descending order.
    EXPECT_EQ(Ex_ArrayList::sort(list, [](const int& a, const int& b) { return b - a; }),
              (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Ex_ArrayList::merge(list, std::vector<int>{9}), (std::vector<int>{3, 1, 2, 9}));
    EXPECT_EQ(Ex_ArrayList::add(std::vector<int>{}, 4), (std::vector<int>{4}));
    EXPECT_TRUE(Ex_ArrayList::contains(list, 2));
    EXPECT_FALSE(Ex_ArrayList::contains(list, 4));
    EXPECT_TRUE(Ex_ArrayList::contains(Strings{"a", ""}, std::string()));
}

// The word may sit anywhere inside an element, as "blade" does in "iceblade".
TEST(Ex_ArrayListWords, ContainWordSkipsAbsentAndEmptyElements) {
    EXPECT_TRUE(Ex_ArrayList::containWord(Strings{"fire", "iceblade"}, "blade"));
    EXPECT_FALSE(Ex_ArrayList::containWord(Strings{"fire", "ice"}, "blade"));
    EXPECT_TRUE(Ex_ArrayList::containWord(Strings{"", "x"}, ""));
    EXPECT_FALSE(Ex_ArrayList::containWord(Strings{"", ""}, ""));
    EXPECT_FALSE(Ex_ArrayList::containWord(Strings{"", ""}, "a"));
    const std::vector<std::optional<std::string>> maybe{std::nullopt, std::string()};
    EXPECT_FALSE(Ex_ArrayList::containWord(maybe, ""));
    EXPECT_TRUE(Ex_ArrayList::containWord(
        std::vector<std::optional<std::string>>{std::nullopt, std::string("火焰")}, "焰"));
}

}  // namespace
