#pragma once
// The page arithmetic of a list shown a fixed number of items at a time: which page is current,
// whether there is a next or a previous one, and the item indices of the current page.
//
// A list without items has no pages: the page then stays 0 and the page's context is empty, so
// the buttons driven by CanDoNext and CanDoLast stay off and no index is ever negative.

#include <vector>

class Pagination {
public:
    // Item count (0 or more) and items per page (1 or more; bad values get an error line and
    // the nearest good one). Page count = the item count divided by the page size, rounded up;
    // the current page becomes 0.
    void Init(int _allCount, int _PreCount);

    int runPage() const { return mRunPage; }
    int totalPage() const { return mTotalPage; }
    int maxShow() const { return mMaxShow; }

    bool CanDoNext() const { return mRunPage + 1 < mTotalPage; }
    bool CanDoLast() const { return mRunPage > 0; }
    // To the next page; on the last page it stays there.
    void DoNextPage();
    // To the previous page, never below page 0.
    void DoLastPage();
    // To the page clamped to 0 .. page count - 1.
    void Goto(int _goto);

    // The item indices of the current page, ascending.
    std::vector<int> GetCurrentPageContext() const;
    // Appends _start, _start + 1, ... (none below 0) until a page is full or the items run out.
    void FillList(int _start, std::vector<int>& _list) const;

private:
    int LastPage() const { return mTotalPage > 0 ? mTotalPage - 1 : 0; }

    int mMaxShow = 1;
    int mRunPage = 0;
    int mTotalPage = -1;  // -1 until Init
    int mAllCount = 0;
};
