// Machine layouts and the run-level record.

#include <gtest/gtest.h>

#include "game/data/layout/ChargeDeploy.h"
#include "game/data/map/RunLevelTray.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::LogCapture;

// The name is set before Init runs. Later tests rely on what comes back: three empty pages, page 0
// in use, and a name that shows up again in the error lines.
ChargeDeploySingle NewLayout() {
    ChargeDeploySingle single;
    single.mSelectEnchantSysName = "BaseEnchantMachine";
    single.Init();
    return single;
}

TEST(ChargeDeployTest, InitMakesThreeEmptyPagesAndTheFirstIsInUse) {
    ChargeDeploySingle single = NewLayout();
    ASSERT_EQ(single.mPages.size(), 3u);
    for (const ChargeDeploySubPage& page : single.mPages) EXPECT_TRUE(page.mCDGridList.empty());
    EXPECT_EQ(single.GetCurentSubPage(), &single.mPages[0]);
}

TEST(ChargeDeployTest, ThePageInUseTakesItsPlacements) {
    ChargeDeploySingle single = NewLayout();
    // The index is written straight into the field. 2 is the last valid one of three pages, so the
    // placements must land in page 2 and leave page 0 empty.
    single.mSubChargeIndex = 2;
    single.SetCurrentSubPageContext({{0, 1, "w"}});
    EXPECT_EQ(single.mPages[2].mCDGridList, (std::vector<ChargeDeployGrid>{{0, 1, "w"}}));
    EXPECT_TRUE(single.mPages[0].mCDGridList.empty());
}

TEST(ChargeDeployTest, WeaponPlacementsAreThoseOfRowOneInPageOrder) {
    ChargeDeploySubPage page;
    // The second number of a placement is its row, and only row 1 counts as weapons. The three
    // matches come back in list order, columns 2, 0, 1, so nothing is sorted, and the one with an
    // empty name is kept.
    page.mCDGridList = {{0, 0, "s-a"}, {2, 1, "w-a"}, {1, 2, "s-b"}, {0, 1, "w-b"}, {1, 1, ""}};
    EXPECT_EQ(page.GetWeapon(),
              (std::vector<ChargeDeployGrid>{{2, 1, "w-a"}, {0, 1, "w-b"}, {1, 1, ""}}));
}

TEST(ChargeDeployTest, APageIndexOutsideThePagesIsClampedOnceAndNeverRead) {
    struct Case {
        int index;
        std::size_t pages;
        int clamped;
        const char* error;
    };
    // An index past the end goes to the last page and a negative one to page 0. With no pages at
    // all the result is still 0 and not -1, although no page 0 exists.
    const Case cases[] = {
        {1, 3, 1, nullptr},
        {3, 3, 2, "ChargeDeploySingle \"M\": page 3 is outside its 3 pages; page 2 is used"},
        {-1, 3, 0, "ChargeDeploySingle \"M\": page -1 is outside its 3 pages; page 0 is used"},
        {4, 0, 0, "ChargeDeploySingle \"M\": page 4 is outside its 0 pages; page 0 is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        LogCapture log;
        ChargeDeploySingle single;
        single.mSelectEnchantSysName = "M";
        single.mPages.resize(c.pages);
        single.mSubChargeIndex = c.index;
        // The return value tells whether the index was inside before the call, so it is true just
        // for the case that expects no error.
        EXPECT_EQ(single.ClampSubChargeIndex(), c.error == nullptr);
        EXPECT_EQ(single.mSubChargeIndex, c.clamped);
        EXPECT_EQ(log.errors(),
                  c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        // In the case without pages, index 0 now counts as inside, so a true answer does not prove
        // that a page exists.
        EXPECT_TRUE(single.ClampSubChargeIndex());  // once: the second time it is inside
    }
}

TEST(ChargeDeployTest, APageThatDoesNotExistIsRefusedWithAnError) {
    LogCapture log;
    ChargeDeploySingle single = NewLayout();
    // 3 is one past the last page. Neither call below clamps it first, and each one logs its own
    // line, hence two equal errors.
    single.mSubChargeIndex = 3;
    EXPECT_EQ(single.GetCurentSubPage(), nullptr);
    single.SetCurrentSubPageContext({{0, 1, "w"}});
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{
                  "ChargeDeploySingle \"BaseEnchantMachine\": page 3 of 3 pages does not exist",
                  "ChargeDeploySingle \"BaseEnchantMachine\": page 3 of 3 pages does not exist"}));
}

TEST(RunLevelTrayTest, NewRecordsAreEqualAndCopiesToo) {
    RunLevelTray first;
    RunLevelTray second;
    EXPECT_TRUE(first.equality(second));
    EXPECT_EQ(first.mSection, -1);
    EXPECT_EQ(first.mLevel, -1);
    EXPECT_EQ(first.mPage, -1);
    // The three values differ from one another, so a Copy that mixed up two fields would fail the
    // equality check after it.
    second.mSection = 2;
    second.mLevel = 5;
    second.mPage = 1;
    EXPECT_FALSE(first.equality(second));
    first.Copy(second);
    EXPECT_TRUE(first.equality(second));
    // A pointer to member lets the loop change one field at a time. Each change alone must break
    // equality, which proves that all three are compared.
    for (int RunLevelTray::*field :
         {&RunLevelTray::mSection, &RunLevelTray::mLevel, &RunLevelTray::mPage}) {
        RunLevelTray changed = second;
        ++(changed.*field);
        EXPECT_FALSE(changed.equality(second));
    }
}

}  // namespace
