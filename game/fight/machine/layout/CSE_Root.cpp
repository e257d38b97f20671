/*
 * Turns a saved page into edit cells and the occupied cells back into a page. reLoad builds the
 * cells through AddCell, edits change them in place, and Write replaces the page's placements with
 * what they hold. The three lists share the same cell objects, so a change made through one shows
 * in the others. The layout is looked up afresh by index on each use, so no pointer into the
 * save's list is kept between calls.
 */
#include "game/fight/machine/layout/CSE_Root.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "game/data/formula/GameTool_Vals.h"

// Occupancy is the flag and not the text: a cell given an empty guid still counts as occupied and
// is written out.
void CSE_Single::SetData(std::string guid) {
    mConnectionValue = std::move(guid);
    mIsEmpty = false;
}

void CSE_Single::UnSetData() {
    mConnectionValue.clear();
    mIsEmpty = true;
}

ChargeDeployGrid CSE_Single::GenSave() const {
    return ChargeDeployGrid{mPos.x, mPos.y, mConnectionValue};
}

void CSE_Root::Init(ChargeDeploySaveStruct& deploys, std::size_t index) {
    mDeploys = &deploys;
    mIndex = index;
    reLoad();
}

void CSE_Root::reLoad() {
    // The lists are cleared before the lookup, so a missing page leaves no old cells behind. A
    // cell handed out earlier lives on with its holder, but edits to it no longer reach Write.
    _singleList.clear();
    mWeaponList.clear();
    mSkillList.clear();
    ChargeDeploySingle* layout = saveData();
    ChargeDeploySubPage* page = layout ? layout->GetCurentSubPage() : nullptr;
    if (!page) return;
    for (const ChargeDeployGrid& grid : page->mCDGridList) {
        AddCell({grid.m_Pos_x, grid.m_Pos_y})->SetData(grid.mConnectionValue);
    }
}

std::shared_ptr<CSE_Single> CSE_Root::GetCesSingleData(Vector2I pos) {
    for (const std::shared_ptr<CSE_Single>& cell : _singleList) {
        if (cell->pos() == pos) return cell;
    }
    return AddCell(pos);
}

std::shared_ptr<CSE_Single> CSE_Root::AddCell(Vector2I pos) {
    auto cell = std::make_shared<CSE_Single>(pos);
    _singleList.push_back(cell);
    if (GameTool_Vals::GetGridTypeFromPos(pos) == eChargyGridType::Weapon) {
        mWeaponList.push_back(cell);
    } else {
        mSkillList.push_back(cell);
    }
    return cell;
}

void CSE_Root::Empty(const Cells& cells, const std::string& guid) {
    for (const std::shared_ptr<CSE_Single>& cell : cells) {
        // The emptied cell stays listed, which lets CheckSelfConformToSave notice that its saved
        // placement is gone.
        if (!cell->isEmpty() && cell->value() == guid) cell->UnSetData();
    }
}

void CSE_Root::RemoveWeapon(const std::string& guid) {
    Empty(mWeaponList, guid);
}

void CSE_Root::RemoveSkill(const std::string& guid) {
    Empty(mSkillList, guid);
}

bool CSE_Root::CheckSelfConformToSave() {
    ChargeDeploySingle* layout = saveData();
    const ChargeDeploySubPage* page = layout ? layout->GetCurentSubPage() : nullptr;
    // A lasting const list lets the conditional below bind a reference instead of copying the
    // placements.
    static const std::vector<ChargeDeployGrid> kNoPlacements;
    const std::vector<ChargeDeployGrid>& saved = page ? page->mCDGridList : kNoPlacements;
    return std::any_of(_singleList.begin(), _singleList.end(), [&](const auto& cell) {
        const auto placed = std::find_if(saved.begin(), saved.end(), [&](const auto& grid) {
            return grid.m_Pos_x == cell->pos().x && grid.m_Pos_y == cell->pos().y;
        });
        // An unplaced cell counts only when occupied, so merely asking for a position through
        // GetCesSingleData makes no difference to the save.
        if (placed == saved.end()) return !cell->isEmpty();
        // A cell emptied over a saved guid "a" compares "" with "a" and reports a difference.
        return placed->mConnectionValue != cell->value();
    });
}

void CSE_Root::Write() {
    ChargeDeploySingle* layout = saveData();
    if (!layout) return;
    std::vector<ChargeDeployGrid> placements;
    for (const std::shared_ptr<CSE_Single>& cell : _singleList) {
        if (!cell->isEmpty()) placements.push_back(cell->GenSave());
    }
    layout->SetCurrentSubPageContext(std::move(placements));
}

ChargeDeploySingle* CSE_Root::saveData() const {
    if (!mDeploys || mIndex >= mDeploys->mEdepolyList.size()) {
        engine::Debug::LogError("CSE_Root: layout " + std::to_string(mIndex) +
                                " is not in the save's layout list");
        return nullptr;
    }
    // The pointer is good only until the layout list grows, since appending may move the records.
    return &mDeploys->mEdepolyList[mIndex];
}

std::string CSE_Root::selectenchantName() const {
    const ChargeDeploySingle* layout = saveData();
    return layout ? layout->mSelectEnchantSysName : std::string();
}

int CSE_Root::subChargeIndex() const {
    const ChargeDeploySingle* layout = saveData();
    return layout ? layout->mSubChargeIndex : 0;
}
