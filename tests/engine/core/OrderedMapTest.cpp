/*
 * Checks that the map iterates in insertion order through assignments and erasures, and that
 * lookups by key stay right. `Entries` flattens the map into one string, so a single comparison
 * covers keys, values and order.
 */
#include <gtest/gtest.h>

#include "engine/core/OrderedMap.h"

namespace {

using Map = engine::OrderedMap<std::string, int>;

std::string Entries(const Map& map) {
    std::string text;
    for (const auto& [key, value] : map) text += key + "=" + std::to_string(value) + " ";
    return text;
}

TEST(OrderedMapTest, IteratesInInsertionOrderAndKeepsPlacesOnAssignment) {
    Map map;
    map["b"] = 1;
    map["a"] = 2;
    EXPECT_TRUE(map.InsertOrAssign("c", 3));
    EXPECT_FALSE(map.InsertOrAssign("b", 10));
    // Finds the 2 stored above and makes it 7, still in second place.
    map["a"] += 5;
    EXPECT_EQ(Entries(map), "b=10 a=7 c=3 ");
    EXPECT_EQ(map.EntryAt(2).first, "c");
}

TEST(OrderedMapTest, FindsAndErasesKeepingTheOthersOrder) {
    Map map{{"x", 1}, {"y", 2}, {"z", 3}, {"w", 4}};
    EXPECT_TRUE(map.Erase(std::string_view("y")));
    EXPECT_FALSE(map.Erase("y"));
    EXPECT_EQ(Entries(map), "x=1 z=3 w=4 ");
    // The index still finds entries that moved down.
    ASSERT_NE(map.Find("w"), nullptr);
    EXPECT_EQ(*map.Find("w"), 4);
    EXPECT_TRUE(map.Contains(std::string_view("z")));
    EXPECT_EQ(map.Find("y"), nullptr);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.Find("x"), nullptr);
}

}  // namespace
