/*
 * Checks that a layered value keeps its total in line with its layers: the int and float crowds
 * add them up, TimeCrowdValue multiplies them. A layer in a crowd points back to it, so changing
 * the layer recomputes the crowd's total and then calls the crowd's callback. The Calls helper
 * stores the total read inside each callback, which shows both how often it ran and that the new
 * total was already in place. Most cases are about that link: how it is set, moved between crowds
 * and cut, and that a detached layer no longer affects a total.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/core/values/LayeredCrowd.h"
#include "framework/core/values/TimeCrowdValue.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::LogCapture;

const std::vector<std::string> kNotFound{"没有找到相关的数值"};

// Records every callback with the total it read.
template <typename Crowd, typename N>
struct Calls {
    explicit Calls(Crowd& crowd) {
        // The callback holds a pointer to this object, so a Calls must not be copied, moved or
        // destroyed while its crowd can still change.
        crowd.AddTriggerEvent([this](Crowd& changed) { totals.push_back(changed.value()); });
    }
    std::vector<N> totals;
};

TEST(LayeredCrowdTest, TotalFollowsAddChangeAndRemove) {
    floatCrowd crowd(10.0f);
    EXPECT_EQ(crowd.value(), 10.0f);
    Calls<floatCrowd, float> calls(crowd);

    const std::shared_ptr<floatlv> layer = crowd.AddAdditionValue(5.0f);
    EXPECT_EQ(crowd.value(), 15.0f);
    // Layer changes replace the old number and do not add to it: 10 + 2 = 12, and with the main
    // value at 1 the total is 3.
    layer->value(2.0f);
    EXPECT_EQ(crowd.value(), 12.0f);
    crowd.mainValue(1.0f);
    EXPECT_EQ(crowd.value(), 3.0f);
    layer->RemoveSelf();
    EXPECT_EQ(crowd.value(), 1.0f);
    EXPECT_EQ(layer->mValueCrowd, nullptr);
    EXPECT_FALSE(layer->mTrigger);

    LogCapture log;
    layer->RemoveSelf();  // detached: nothing
    layer->value(50.0f);
    EXPECT_EQ(crowd.value(), 1.0f);
    EXPECT_TRUE(log.lines().empty());
    // The callback ran after each recompute and read the new total.
    EXPECT_EQ(calls.totals, (std::vector<float>{15.0f, 12.0f, 3.0f, 1.0f}));
}

TEST(LayeredCrowdTest, IntCrowdCallsBackOncePerChangeWithTheNewTotal) {
    intCrowd crowd(3);
    Calls<intCrowd, int> calls(crowd);
    const std::shared_ptr<intlv> layer = crowd.AddAdditionValue(4);
    // A single entry: registering the callback does not call it, and adding a layer calls it once,
    // with 3 + 4 = 7.
    EXPECT_EQ(calls.totals, std::vector<int>{7});

    EXPECT_TRUE(crowd.RemoveAdditionValue(*layer));
    auto held = std::make_shared<intlv>(6);
    EXPECT_TRUE(crowd.AddAdditionValue(held));
    EXPECT_FALSE(crowd.AddAdditionValue(held));  // twice: no change
    // Removing the 4 gives 3 and adding the 6 gives 9. The refused second add leaves no entry, so
    // a rejected change does not reach the callback.
    EXPECT_EQ(calls.totals, (std::vector<int>{7, 3, 9}));

    crowd.RemoveTrigger();
    held->value(1);
    // The total still follows the layer, 3 + 1 = 4; only the notification is gone.
    EXPECT_EQ(crowd.value(), 4);
    EXPECT_EQ(calls.totals.size(), 3u);
}

TEST(LayeredCrowdTest, RemovingAForeignLayerLogsAndChangesNothing) {
    floatCrowd crowd(10.0f);
    floatCrowd other(1.0f);
    Calls<floatCrowd, float> calls(crowd);
    const std::shared_ptr<floatlv> foreign = other.AddAdditionValue(2.0f);
    intlv wrongKind(3);

    LogCapture log;
    EXPECT_FALSE(crowd.RemoveAdditionValue(*foreign));
    // Remove also accepts a layer of another number type. It can never be found in a float crowd,
    // so it takes the same path as a foreign one: logged, false returned, no callback.
    EXPECT_FALSE(crowd.Remove(wrongKind));
    EXPECT_EQ(log.errors(), (std::vector<std::string>{kNotFound[0], kNotFound[0]}));
    EXPECT_EQ(crowd.value(), 10.0f);
    EXPECT_TRUE(calls.totals.empty());
}

TEST(LayeredCrowdTest, TheMainLayerCanBeRemoved) {
    floatCrowd crowd(10.0f);
    crowd.AddAdditionValue(4.0f);
    // The main value is itself a layer, the first in the list. Without it the total is just the
    // added 4, while mainValue still reads and writes the detached layer.
    ASSERT_TRUE(crowd.RemoveAdditionValue(*crowd.layers().front()));
    EXPECT_EQ(crowd.value(), 4.0f);
    crowd.mainValue(100.0f);  // the detached main layer no longer reaches the total
    EXPECT_EQ(crowd.mainValue(), 100.0f);
    EXPECT_EQ(crowd.value(), 4.0f);
}

TEST(LayeredCrowdTest, AddingALayerOfAnotherCrowdMovesIt) {
    intCrowd first(10);
    intCrowd second(20);
    Calls<intCrowd, int> firstCalls(first);
    Calls<intCrowd, int> secondCalls(second);
    const std::shared_ptr<intlv> layer = first.AddAdditionValue(5);

    // Adding takes the layer out of its old crowd first, so it never counts in two totals: the
    // first falls from 15 to 10 and the second rises from 20 to 25, with one callback each.
    EXPECT_TRUE(second.AddAdditionValue(layer));
    EXPECT_EQ(first.value(), 10);  // let go, recomputed and told
    EXPECT_EQ(second.value(), 25);
    EXPECT_EQ(first.layers().size(), 1u);
    EXPECT_EQ(layer->mValueCrowd, &second);
    // Reaches only the new owner: 20 + 7 = 27. The first crowd's list has no entry for it, only
    // the 11 from its own main value.
    layer->value(7);
    first.mainValue(11);
    EXPECT_EQ(first.value(), 11);
    EXPECT_EQ(second.value(), 27);
    EXPECT_EQ(firstCalls.totals, (std::vector<int>{15, 10, 11}));
    EXPECT_EQ(secondCalls.totals, (std::vector<int>{25, 27}));
}

TEST(LayeredCrowdTest, ClearStartsOverFromTheMainNumberAndDropsTheCallback) {
    intCrowd crowd(10);
    const std::shared_ptr<intlv> five = crowd.AddAdditionValue(5);
    const std::shared_ptr<intlv> two = crowd.AddAdditionValue(2);
    Calls<intCrowd, int> calls(crowd);

    crowd.Clear();

    // The callback runs one last time, with the finished total. Layers removed one by one would
    // have reported a total in between, such as 12 or 15.
    EXPECT_EQ(calls.totals, std::vector<int>{10});
    EXPECT_EQ(crowd.value(), 10);
    EXPECT_EQ(crowd.layers().size(), 1u);
    EXPECT_EQ(five->mValueCrowd, nullptr);
    five->value(100);
    two->RemoveSelf();
    crowd.mainValue(12);
    EXPECT_EQ(crowd.value(), 12);
    EXPECT_EQ(calls.totals.size(), 1u);  // the callback is gone
}

TEST(LayeredCrowdTest, IntegerSumsWrapAround) {
    intCrowd crowd(INT_MAX);
    crowd.AddAdditionValue(1);
    // Signed overflow is undefined behaviour in C++, so the wrap has to come from how the crowd
    // adds, not from plain int arithmetic. Adding -1 wraps back to INT_MAX.
    EXPECT_EQ(crowd.value(), INT_MIN);
    crowd.AddAdditionValue(-1);
    EXPECT_EQ(crowd.value(), INT_MAX);
}

TEST(LayeredCrowdTest, ADestroyedCrowdLetsItsLayersGo) {
    // Declared outside the block so that it outlives the crowd, whose destruction has to clear the
    // back pointer; otherwise the calls below would reach a dead object.
    std::shared_ptr<floatlv> layer;
    {
        floatCrowd crowd(1.0f);
        layer = crowd.AddAdditionValue(2.0f);
    }
    EXPECT_EQ(layer->mValueCrowd, nullptr);
    layer->value(3.0f);  // no dangling recompute
    layer->RemoveSelf();
}

TEST(TimeCrowdValueTest, MultipliesItsLayers) {
    TimeCrowdValue product;
    // An empty product is 1, the neutral factor, where an empty sum would be 0.
    EXPECT_EQ(product.value(), 1.0f);
    const std::shared_ptr<floatlv> two = product.AddFloat(2.0f);
    auto half = std::make_shared<floatlv>(0.5f);
    EXPECT_TRUE(product.AddFloat(half));
    EXPECT_FALSE(product.AddFloat(half));
    EXPECT_EQ(product.value(), 1.0f);
    two->value(8.0f);
    // 8 * 0.5 = 4: the change arrives although the layer's crowd pointer is null. RemoveSelf
    // depends on that pointer and so does nothing, which leaves RemoveFloat as the way to take
    // this layer out.
    EXPECT_EQ(product.value(), 4.0f);
    EXPECT_EQ(two->mValueCrowd, nullptr);
    two->RemoveSelf();  // its crowd pointer stays null: nothing
    EXPECT_EQ(product.value(), 4.0f);
    EXPECT_TRUE(product.RemoveFloat(*two));
    EXPECT_EQ(product.value(), 0.5f);

    LogCapture log;
    EXPECT_FALSE(product.RemoveFloat(*two));
    EXPECT_EQ(log.errors(), kNotFound);
}

}  // namespace
