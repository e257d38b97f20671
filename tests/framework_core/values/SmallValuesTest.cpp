/*
 * Checks small value types: grid vectors, weighted random packs, float ranges, shared boxes and a
 * per-type singleton. Random results are fixed by a ScriptedRandom declared before the draws; its
 * values are used up in order, so reordering the calls changes what each one gets. A pack keeps
 * its weight total from init or from its first draw, and later changes to its list count only
 * after another init.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "framework/core/save/JsonRW.h"
#include "framework/core/values/RandVal.h"
#include "framework/core/values/SmallValues.h"
#include "framework/core/values/Vector2I.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using testing_support::ScriptedRandom;

TEST(Vector2ITest, DistanceEqualityHashAndText) {
    // The distance is the sum of both axis differences: |1 - 4| + |2 - 0| = 5, the same in either
    // direction.
    EXPECT_EQ(Vector2I(1, 2).gridDis(Vector2I(4, 0)), 5);
    EXPECT_EQ(Vector2I(4, 0).gridDis(Vector2I(1, 2)), 5);
    EXPECT_EQ(Vector2I(-3, -3).gridDis(Vector2I(-3, -3)), 0);
    EXPECT_TRUE(Vector2I(0, 0) == Vector2I(0, 0));
    EXPECT_TRUE(Vector2I(0, 1) != Vector2I(1, 0));
    EXPECT_FALSE(Vector2I(2, 3) != Vector2I(2, 3));
    EXPECT_EQ(Vector2I(2, 3).ToString(), "(2, 3)");
    EXPECT_EQ(Vector2I(-1, 7).ToString(), "(-1, 7)");

    // Using the vector as a key needs both its hash and its equality; swapped coordinates must
    // stay a different key.
    std::unordered_map<Vector2I, int> cells{{Vector2I(1, 2), 5}};
    EXPECT_EQ(cells.at(Vector2I(1, 2)), 5);
    EXPECT_FALSE(cells.contains(Vector2I(2, 1)));
    EXPECT_EQ(Vector2I(1, 2).GetHashCode(), Vector2I(1, 2).GetHashCode());
}

TEST(Vector2ITest, IsStoredAsItsTwoFields) {
    EXPECT_EQ(JsonRW::DoJsonStr(Vector2I(3, -4)), "\n{\n    \"x\" : 3,\n    \"y\" : -4\n}");
    const std::unique_ptr<Vector2I> read = JsonRW::DoJsonLoad<Vector2I>(R"({"x": 5, "y": 6})");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Vector2I(5, 6));
}

// Leaves the running weights unset, so the first draw or an explicit init has to compute them.
RandValPack<RandValInt, int> Pack(std::initializer_list<std::pair<int, int>> entries) {
    RandValPack<RandValInt, int> pack;
    for (const auto& [value, rate] : entries) {
        RandValInt entry;
        entry._val = value;
        entry._rate = rate;
        pack._valList.push_back(entry);
    }
    return pack;
}

TEST(RandValPackTest, DrawsByCumulativeWeight) {
    RandValPack<RandValInt, int> pack = Pack({{10, 3}, {20, 1}});
    // The running weights are 3 and 4, so draws 0 to 2 give 10 and draw 3 gives 20.
    ScriptedRandom random({0, 2, 3});
    EXPECT_EQ(pack.randChoose(), 10);
    EXPECT_EQ(pack._tolalRandVal, 4);
    EXPECT_EQ(pack._valList[0]._rateVal, 3);
    EXPECT_EQ(pack._valList[1]._rateVal, 4);
    EXPECT_EQ(pack.randChoose(), 10);
    EXPECT_EQ(pack.randChoose(), 20);
}

TEST(RandValPackTest, WeightsOfZeroOrBelowCountAsOne) {
    RandValPack<RandValInt, int> pack = Pack({{1, 0}, {2, -5}});
    // Both weights become 1, so the total is 2 and each entry owns one draw.
    ScriptedRandom random({0, 1});
    EXPECT_EQ(pack.randChoose(), 1);
    EXPECT_EQ(pack.randChoose(), 2);
    EXPECT_EQ(pack._tolalRandVal, 2);
}

TEST(RandValPackTest, EmptyPackGivesTheDefaultAndChangesNeedInit) {
    RandValPack<RandValStr, std::string> empty;
    EXPECT_EQ(empty.randChoose(), "");

    RandValPack<RandValInt, int> pack = Pack({{1, 1}});
    pack.init();
    pack._valList.push_back(RandValInt{{2, 5, -1}});
    // 0.99 lands at the top of the range: still the first entry while the total is 1, the second
    // once init makes it 1 + 5 = 6.
    ScriptedRandom random({0.99f, 0.99f});
    EXPECT_EQ(pack.randChoose(), 1);  // the old total, 1: the new entry is not seen
    pack.init();
    EXPECT_EQ(pack.randChoose(), 2);
}

TEST(ValMinMaxTest, DrawsBetweenItsEnds) {
    const ValMinMax range(1.5f, 3.5f);
    ScriptedRandom random({0.0f, 1.0f, 0.0f, 0.99f, 0.5f});
    EXPECT_EQ(range.RandVal(), 1.5f);
    EXPECT_EQ(range.RandVal(), 3.5f);
    // 1.5 rounds to 2 and 3.5 to 4, both included.
    EXPECT_EQ(range.RandValI(), 2);
    EXPECT_EQ(range.RandValI(), 4);
    EXPECT_EQ(range.RandValI(), 3);
    EXPECT_EQ(ValMinMax(2.0f, 5.0f).Dis(), 3.0f);
    EXPECT_EQ(ValMinMax().Dis(), 1.0f);
}

struct Counter {
    int count = 0;
};

TEST(SmallValuesTest, SharedBoxesAndTheSingleton) {
    auto shared = std::make_shared<RefVal<int>>(3);
    std::shared_ptr<RefVal<int>> holder = shared;
    holder->_val = 9;
    EXPECT_EQ(shared->_val, 9);

    Counter& first = SingletonGenericityClass<Counter>::Instance();
    first.count = 4;
    // Comparing addresses proves that the same object comes back, not an equal copy.
    EXPECT_EQ(&SingletonGenericityClass<Counter>::Instance(), &first);
    EXPECT_EQ(SingletonGenericityClass<Counter>::Instance().count, 4);
}

}  // namespace
