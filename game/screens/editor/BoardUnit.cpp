/*
 * Keeps a cell's record and its view in step: changes go into mUnitData first, and ResetData then
 * looks up the enemy entry and redraws. The view is optional, so a model without one still holds
 * and edits its record. The selected-buff display is separate from that redraw and changes through
 * SetCurrentBuff.
 */
#include "game/screens/editor/BoardUnit.h"

#include <algorithm>

#include "game/data/map/GameTool_MapEditor.h"
#include "game/screens/editor/BoardUnitMono.h"

void BoardUnit::Clear() {
    mUnitData.reset();
    if (mBoardUnitMono) mBoardUnitMono->Clear();
    mEnemyEditorCache = nullptr;
}

void BoardUnit::SwtichBoardUnit(BoardUnitMono* mono) {
    if (mBoardUnitMono) {
        // The old view is wiped and its back pointer cut before the new one is bound, so it no
        // longer leads to this model.
        mBoardUnitMono->Clear();
        mBoardUnitMono->mBoardUnit = nullptr;
        mEnemyEditorCache = nullptr;
    }
    mBoardUnitMono = mono;
    if (mono) mono->mBoardUnit = this;
    if (mUnitData) ResetData();
}

void BoardUnit::SetData(MD_GridUnit unit) {
    mUnitData = std::move(unit);
    ResetData();
}

void BoardUnit::ResetData() {
    if (!mUnitData) return;
    // The entry is looked up before the view test, so it is current even for a model that has no
    // view.
    mEnemyEditorCache = GameTool_MapEditor::GetEnemyCache(mUnitData->enemyCache);
    if (!mBoardUnitMono) return;
    mBoardUnitMono->SetData(mEnemyEditorCache.get());
    mBoardUnitMono->SetBuff(mUnitData->buffs);
}

void BoardUnit::SetBuff(const MD_Buff& buff) {
    if (!mUnitData) return;
    std::vector<MD_Buff>& buffs = mUnitData->buffs;
    const auto same = std::find_if(buffs.begin(), buffs.end(), [&](const MD_Buff& held) {
        return held._buffName == buff._buffName;
    });
    // A held buff is changed in place and keeps its position: with {"BDC_Revive", 1} held, setting
    // the value 2 leaves one entry of value 2. An empty cell ignores the call.
    if (same != buffs.end())
        same->_value = buff._value;
    else
        buffs.push_back(buff);
    ResetData();
}

// The pointer leads into the record's vector, so adding or removing a buff or replacing the record
// can invalidate it; use it at once.
const MD_Buff* BoardUnit::GetBuff(const std::string& _buff) const {
    if (!mUnitData) return nullptr;
    for (const MD_Buff& buff : mUnitData->buffs) {
        if (buff._buffName == _buff) return &buff;
    }
    return nullptr;
}

void BoardUnit::RemoveBuff(const std::string& _name) {
    if (!mUnitData) return;
    std::vector<MD_Buff>& buffs = mUnitData->buffs;
    const auto found = std::find_if(buffs.begin(), buffs.end(),
                                    [&](const MD_Buff& held) { return held._buffName == _name; });
    if (found == buffs.end()) return;
    buffs.erase(found);
    ResetData();
}

void BoardUnit::SetCurrentBuff(const std::string& name) {
    if (!mBoardUnitMono) return;
    if (!mUnitData || name.empty()) {
        mBoardUnitMono->SetCurrent(nullptr);
        return;
    }
    // A name the record does not hold gives null here, which hides the display just as an empty
    // name does.
    mBoardUnitMono->SetCurrent(GetBuff(name));
}
