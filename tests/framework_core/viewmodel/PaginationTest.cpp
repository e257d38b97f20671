/*
 * Checks how an item count and a page size turn into zero-based pages and the item indices on
 * each. Init sets the sizes and puts the run on page 0; steps and jumps then move the page within
 * its bounds, and the index list is read from where it stands. Out-of-range moves are clamped,
 * while bad sizes are mended and logged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/viewmodel/Pagination.h"
#include "tests/support/LogCapture.h"

namespace {

using Indices = std::vector<int>;

struct PageCountCase {
    int items;
    int perPage;
    int pages;
};

TEST(PaginationTest, PageCountRoundsUp) {
    // 23 items need a third page for the last 3, 20 fill two pages exactly, and no items give no
    // pages.
    const PageCountCase cases[] = {{23, 10, 3}, {20, 10, 2}, {1, 10, 1}, {10, 1, 10}, {0, 10, 0}};
    for (const PageCountCase& c : cases) {
        Pagination pages;
        // Before Init the total is -1, which keeps "not set up" apart from the 0 pages of an empty
        // list.
        EXPECT_EQ(pages.totalPage(), -1);
        pages.Init(c.items, c.perPage);
        EXPECT_EQ(pages.totalPage(), c.pages) << c.items << " / " << c.perPage;
        EXPECT_EQ(pages.runPage(), 0);
        EXPECT_EQ(pages.maxShow(), c.perPage);
    }
}

TEST(PaginationTest, StepsStopAtTheEnds) {
    Pagination pages;
    pages.Init(23, 10);
    EXPECT_FALSE(pages.CanDoLast());
    pages.DoLastPage();
    EXPECT_EQ(pages.runPage(), 0);
    EXPECT_EQ(pages.GetCurrentPageContext(), (Indices{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    pages.DoNextPage();
    pages.DoNextPage();
    EXPECT_EQ(pages.runPage(), 2);
    EXPECT_FALSE(pages.CanDoNext());
    EXPECT_TRUE(pages.CanDoLast());
    EXPECT_EQ(pages.GetCurrentPageContext(), (Indices{20, 21, 22}));
    pages.DoNextPage();
    EXPECT_EQ(pages.runPage(), 2);

    pages.DoLastPage();
    EXPECT_EQ(pages.runPage(), 1);
    EXPECT_TRUE(pages.CanDoNext());
}

TEST(PaginationTest, GotoClampsToThePages) {
    Pagination pages;
    pages.Init(23, 10);
    const int targets[][2] = {{99, 2}, {-4, 0}, {1, 1}, {2, 2}, {0, 0}};
    for (const auto& [target, page] : targets) {
        pages.Goto(target);
        EXPECT_EQ(pages.runPage(), page) << "Goto(" << target << ")";
    }
}

TEST(PaginationTest, ExtraIndicesStopAtAPageOrTheItemCount) {
    Pagination pages;
    pages.Init(23, 10);
    Indices list{7};
    // Filling appends, so the 7 stays in front. From 18 only five items remain before 23; from -3
    // the start moves to 0 and a full page of 10 follows.
    pages.FillList(18, list);
    EXPECT_EQ(list, (Indices{7, 18, 19, 20, 21, 22}));
    list.clear();
    pages.FillList(-3, list);
    EXPECT_EQ(list, (Indices{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(PaginationTest, NoItemsKeepsPageZeroAndAnEmptyContext) {
    Pagination pages;
    pages.Init(0, 10);
    // The page index stays 0 although there is no page 0 to show, so an index of 0 alone does not
    // mean that items exist.
    pages.DoNextPage();
    EXPECT_EQ(pages.runPage(), 0);
    pages.Goto(5);
    EXPECT_EQ(pages.runPage(), 0);
    pages.Goto(-5);
    EXPECT_EQ(pages.runPage(), 0);
    EXPECT_FALSE(pages.CanDoNext());
    EXPECT_FALSE(pages.CanDoLast());
    EXPECT_TRUE(pages.GetCurrentPageContext().empty());
}

TEST(PaginationTest, BadSizesAreReportedAndMended) {
    testing_support::LogCapture log;
    Pagination pages;
    // With the size raised to 1, five items make five pages, and page 4 holds just item 4.
    pages.Init(5, 0);
    EXPECT_EQ(pages.maxShow(), 1);
    EXPECT_EQ(pages.totalPage(), 5);
    pages.Goto(4);
    EXPECT_EQ(pages.GetCurrentPageContext(), (Indices{4}));
    pages.Init(-2, 3);
    EXPECT_EQ(pages.totalPage(), 0);
    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{
                  "Pagination.Init: items per page must be at least 1, got 0; using 1",
                  "Pagination.Init: the item count -2 is negative; using 0"}));
}

}  // namespace
