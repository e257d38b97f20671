/*
 * Sorts saved placements into weapon and skill cells and edits the page in use. Reading and
 * replacing that page both go through GetCurentSubPage, which holds the range check, so a bad
 * mSubChargeIndex is reported instead of used. A new layout has no pages until Init runs, and
 * until then even index 0 is refused.
 */
#include "game/data/layout/ChargeDeploy.h"

#include "engine/log/Debug.h"
#include "game/data/layout/SavedPageIndex.h"

namespace {

// The machine's weapon cells are its second row; the rows above and below hold skill cells.
constexpr int kWeaponRow = 1;

}  // namespace

bool ChargeDeployGrid::OnWeaponCell() const {
    return m_Pos_y == kWeaponRow;
}

std::vector<ChargeDeployGrid> ChargeDeploySubPage::GetWeapon() const {
    std::vector<ChargeDeployGrid> weapons;
    for (const ChargeDeployGrid& grid : mCDGridList) {
        if (grid.OnWeaponCell()) weapons.push_back(grid);
    }
    return weapons;
}

// Appends without clearing, so it belongs on a layout with no pages; a second call would leave
// six.
void ChargeDeploySingle::Init() {
    for (int page = 0; page < kPageCount; ++page) mPages.emplace_back();
}

// The result points into mPages and is valid only until that vector grows or is replaced.
ChargeDeploySubPage* ChargeDeploySingle::GetCurentSubPage() {
    if (mSubChargeIndex < 0 || mSubChargeIndex >= static_cast<int>(mPages.size())) {
        engine::Debug::LogError("ChargeDeploySingle \"" + mSelectEnchantSysName + "\": page " +
                                std::to_string(mSubChargeIndex) + " of " +
                                std::to_string(mPages.size()) + " pages does not exist");
        return nullptr;
    }
    return &mPages[static_cast<std::size_t>(mSubChargeIndex)];
}

// When the index is outside the pages the list is dropped, and the error line is the only sign of
// it.
void ChargeDeploySingle::SetCurrentSubPageContext(std::vector<ChargeDeployGrid> list) {
    if (ChargeDeploySubPage* page = GetCurentSubPage()) page->mCDGridList = std::move(list);
}

bool ChargeDeploySingle::ClampSubChargeIndex() {
    return SavedPageIndex::Clamp(mSubChargeIndex, mPages.size(),
                                 "ChargeDeploySingle \"" + mSelectEnchantSysName + "\"");
}
