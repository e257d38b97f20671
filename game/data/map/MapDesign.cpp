/*
 * Edits a level's page list while keeping each pageindex equal to the page's position. CreatePage
 * and RemovePage maintain that, and Copy leaves the index alone for the same reason. Both list
 * changes can move pages in memory, so page pointers must be fetched again afterwards.
 */
#include "game/data/map/MapDesign.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(MapDesign);

void MD_SubPages::Copy(const MD_SubPages& org) {
    // The new list is made before the old one goes, so a page copied onto itself keeps its units.
    std::vector<MD_GridUnit> copied;
    copied.reserve(org.units.size());
    for (const MD_GridUnit& unit : org.units) copied.push_back(unit.Copy());
    isFormat66 = org.isFormat66;
    mHpBaseValue = org.mHpBaseValue;
    units = std::move(copied);
}

void MapDesign::Create() {
    combatCorrect = 1.0f;
    if (pageList.empty()) CreatePage();
}

MD_SubPages* MapDesign::CreatePage() {
    MD_SubPages page;
    page.isFormat66 = false;
    // Read before the push, so the first page gets 0 and the third gets 2.
    page.pageindex = static_cast<int>(pageList.size());
    pageList.push_back(std::move(page));
    return &pageList.back();
}

bool MapDesign::RemovePage(const MD_SubPages* page) {
    if (pageList.size() < 2) return false;
    for (std::size_t i = 0; i < pageList.size(); ++i) {
        // Pages are matched by address, not content: an equal copy held elsewhere is not found.
        if (&pageList[i] != page) continue;
        pageList.erase(pageList.begin() + static_cast<std::ptrdiff_t>(i));
        // Removing page 1 of 0, 1, 2 shifts the last page into slot 1, where its old index 2
        // becomes 1.
        for (std::size_t j = 0; j < pageList.size(); ++j)
            pageList[j].pageindex = static_cast<int>(j);
        return true;
    }
    return false;
}
