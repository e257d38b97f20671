#pragma once
// The editing model of one machine layout: a working copy of the current page of a saved
// layout, one edit cell (CSE_Single) per machine position that has been placed on or asked for.
// The formation editor (ChargeSystem_EditorHandler) keeps one per layout; drag-and-drop changes
// the cells, CheckSelfConformToSave compares them with the save and Write puts them back into
// the save's record in memory (the caller saves).
//
//   CSE_Root root;
//   root.Init(GameSave_Common::instance()->mChargEdeploy, 0);
//   root.GetCesSingleData({0, 1})->SetData(weapon._Guid);
//   root.Write();  // the current page now holds exactly the occupied cells
//
// Binding: a root names its layout by its place in the save's layout list (layouts are only
// ever appended to that list, so the place stays right while the list grows and moves its
// records). saveData() is null, with one error line, when the place is outside the list.
//
// Cells: every cell is in the all list and in exactly one of the weapon list (row 1) and the
// skill list (every other row); reLoad starts all three again from the saved page. A missing
// current page (a page index outside the pages) reads as a page without placements and writes
// nothing, after the layout's own error line.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/values/Vector2I.h"
#include "game/data/layout/ChargeDeploy.h"

class CSE_Single {
public:
    // An empty cell at the position.
    explicit CSE_Single(Vector2I pos) : mPos(pos) {}

    // Holds the guid; the cell is occupied.
    void SetData(std::string guid);
    // Empty again; the value is the empty text.
    void UnSetData();
    // The placement the save keeps for this cell.
    ChargeDeployGrid GenSave() const;

    bool isEmpty() const { return mIsEmpty; }
    const std::string& value() const { return mConnectionValue; }
    Vector2I pos() const { return mPos; }

private:
    bool mIsEmpty = true;
    Vector2I mPos;
    std::string mConnectionValue;
};

class CSE_Root {
public:
    using Cells = std::vector<std::shared_ptr<CSE_Single>>;

    // Binds the layout at `index` of the save's layout list, and reLoads.
    void Init(ChargeDeploySaveStruct& deploys, std::size_t index);
    // One occupied cell per placement of the saved current page, in page order.
    void reLoad();

    // The cell at the position; a new empty one, listed, when there is none.
    std::shared_ptr<CSE_Single> GetCesSingleData(Vector2I pos);
    // Empties every weapon cell (row 1) / skill cell holding the guid.
    void RemoveWeapon(const std::string& guid);
    void RemoveSkill(const std::string& guid);

    // True when a cell differs from the saved current page: an occupied cell with no placement at
    // its position, or a placement at its position whose guid is not the cell's value (an empty
    // cell's value is the empty text). An empty cell where nothing is placed is no difference.
    bool CheckSelfConformToSave();
    // The saved current page becomes the occupied cells, in the order of the all list.
    void Write();

    // The bound layout, or null (one error line) when its place is outside the save's list.
    ChargeDeploySingle* saveData() const;
    // The bound layout's machine name and page index; "" and 0 without a layout.
    std::string selectenchantName() const;
    int subChargeIndex() const;
    const Cells& singleList() const { return _singleList; }
    const Cells& weaponList() const { return mWeaponList; }
    const Cells& skillList() const { return mSkillList; }

private:
    std::shared_ptr<CSE_Single> AddCell(Vector2I pos);
    static void Empty(const Cells& cells, const std::string& guid);

    ChargeDeploySaveStruct* mDeploys = nullptr;
    std::size_t mIndex = 0;
    Cells _singleList;
    Cells mWeaponList;
    Cells mSkillList;
};
