/*
 * Turns an item count and a page size into page numbers and item indices. Init sets the counts,
 * the movement methods keep mRunPage within the pages, and FillList derives the indices from it.
 */
#include "framework/core/viewmodel/Pagination.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"

void Pagination::Init(int _allCount, int _PreCount) {
    if (_allCount < 0) {
        engine::Debug::LogError("Pagination.Init: the item count " + std::to_string(_allCount) +
                                " is negative; using 0");
        _allCount = 0;
    }
    if (_PreCount < 1) {
        engine::Debug::LogError("Pagination.Init: items per page must be at least 1, got " +
                                std::to_string(_PreCount) + "; using 1");
        // Also keeps the divisions below from dividing by zero.
        _PreCount = 1;
    }
    mAllCount = _allCount;
    mMaxShow = _PreCount;
    // 10 items at 4 per page: 10 / 4 = 2, remainder 2, so 3 pages.
    mTotalPage = _allCount / _PreCount + (_allCount % _PreCount > 0 ? 1 : 0);
    mRunPage = 0;
}

void Pagination::DoNextPage() {
    mRunPage = CanDoNext() ? mRunPage + 1 : LastPage();
}

void Pagination::DoLastPage() {
    mRunPage = std::max(mRunPage - 1, 0);
}

void Pagination::Goto(int _goto) {
    mRunPage = std::min(std::max(_goto, 0), LastPage());
}

std::vector<int> Pagination::GetCurrentPageContext() const {
    std::vector<int> context;
    // With 10 items at 4 per page, page 2 starts at 8 and yields 8 and 9.
    FillList(mMaxShow * mRunPage, context);
    return context;
}

// Appends without clearing _list; a negative start counts from 0 and can still give a full page.
void Pagination::FillList(int _start, std::vector<int>& _list) const {
    int appended = 0;
    for (int index = std::max(_start, 0); appended < mMaxShow && index < mAllCount; ++index) {
        _list.push_back(index);
        ++appended;
    }
}
