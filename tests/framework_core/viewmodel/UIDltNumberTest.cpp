#include <gtest/gtest.h>

#include <vector>

#include "framework/core/viewmodel/UIDltNumber.h"

namespace {

class UIDltNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        number.Init([this](UIDltNumber& changed) { shown.push_back(changed.ShowValue()); });
    }

    UIDltNumber number;
    std::vector<float> shown;  // the shown value at each callback
};

TEST_F(UIDltNumberTest, PiecesAreReleasedOneByOne) {
    number.SetAs(100.0f);
    const auto pieces = number.AddValue(30.0f, 3);
    ASSERT_EQ(pieces.size(), 3u);
    for (const auto& piece : pieces) EXPECT_EQ(piece->value(), 10.0f);
    EXPECT_EQ(number.LogicValue(), 130.0f);
    EXPECT_EQ(number.ShowValue(), 100.0f);

    pieces[0]->Trigger();
    EXPECT_EQ(number.ShowValue(), 110.0f);
    pieces[0]->Trigger();  // a second release changes nothing
    EXPECT_EQ(number.ShowValue(), 110.0f);
    // Released out of order, the last one still lands on the real value.
    pieces[2]->Trigger();
    pieces[1]->Trigger();
    EXPECT_EQ(number.ShowValue(), 130.0f);
    EXPECT_EQ(shown, (std::vector<float>{100.0f, 110.0f, 120.0f, 130.0f}));
}

TEST_F(UIDltNumberTest, TheLastPieceSnapsToTheRealValue) {
    const auto pieces = number.AddValue(10.0f, 3);
    EXPECT_FLOAT_EQ(pieces[0]->value(), 10.0f / 3.0f);
    for (const auto& piece : pieces) piece->Trigger();
    EXPECT_EQ(number.ShowValue(), number.LogicValue());
    EXPECT_EQ(number.ShowValue(), 10.0f);
}

TEST_F(UIDltNumberTest, UncutChangesMoveTheShownValueAtOnce) {
    number.SetAs(20.0f);
    shown.clear();
    EXPECT_TRUE(number.SetValue(50.0f, 0).empty());
    EXPECT_EQ(number.ShowValue(), 50.0f);
    EXPECT_EQ(number.LogicValue(), 50.0f);
    EXPECT_EQ(shown, (std::vector<float>{50.0f}));

    // SetValue cuts the difference, not the new value.
    const auto pieces = number.SetValue(56.0f, 2);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1]->value(), 3.0f);

    // A change made while pieces wait moves the shown value by itself; the last piece snaps.
    number.AddValue(-6.0f, -1);
    EXPECT_EQ(number.ShowValue(), 44.0f);
    pieces[0]->Trigger();
    EXPECT_EQ(number.ShowValue(), 47.0f);
    pieces[1]->Trigger();
    EXPECT_EQ(number.ShowValue(), 50.0f);
}

TEST_F(UIDltNumberTest, SetAsDropsPendingPieces) {
    const auto pieces = number.AddValue(9.0f, 3);
    pieces[0]->Trigger();
    number.SetAs(1.0f);
    shown.clear();
    pieces[1]->Trigger();
    pieces[2]->Trigger();
    EXPECT_EQ(number.ShowValue(), 1.0f);
    EXPECT_TRUE(shown.empty());
    // A piece made by hand is pending like the others.
    const auto extra = number.CreateCut(4.0f);
    number.AddValue(4.0f, 0);
    extra->Trigger();
    EXPECT_EQ(number.ShowValue(), 5.0f);
}

TEST(UIDltNumberLifetimeTest, PiecesOutlivingTheirCounterDoNothing) {
    UIDltNumber::Pieces pieces;
    {
        UIDltNumber number;
        pieces = number.AddValue(2.0f, 2);
    }
    pieces[0]->Trigger();
    SUCCEED();
}

}  // namespace
