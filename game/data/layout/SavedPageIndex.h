#pragma once
// Page indices come from the save, which is outside input: a machine layout's page in use and
// the level position's page. Each is brought inside its page list once, here, so that no page
// list is read out of range later.

#include <cstddef>
#include <string>

struct SavedPageIndex {
    // Clamps `index` into [0, pageCount - 1] (0 when there are no pages). When it changes, one
    // error line: "<owner>: page <index> is outside its <pageCount> pages; page <new> is used".
    // True when the index was inside already.
    static bool Clamp(int& index, std::size_t pageCount, const std::string& owner);
};
