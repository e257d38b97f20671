/*
 * Forces a saved page index into range in place and reports any change.
 */
#include "game/data/layout/SavedPageIndex.h"

#include "engine/log/Debug.h"

bool SavedPageIndex::Clamp(int& index, std::size_t pageCount, const std::string& owner) {
    // Zero pages are split off because pageCount is unsigned and subtracting 1 would wrap. With 3
    // pages, 5 becomes 2 and -1 becomes 0; with none, 0 counts as inside.
    const int last = pageCount == 0 ? 0 : static_cast<int>(pageCount - 1);
    const int clamped = index < 0 ? 0 : (index > last ? last : index);
    if (clamped == index) return true;
    // Logged before the assignment, while index still holds the rejected value.
    engine::Debug::LogError(owner + ": page " + std::to_string(index) + " is outside its " +
                            std::to_string(pageCount) + " pages; page " + std::to_string(clamped) +
                            " is used");
    index = clamped;
    return false;
}
