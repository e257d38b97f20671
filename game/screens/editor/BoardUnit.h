#pragma once
// The model of one cell of the level editor's board: the page's record of that cell (a working
// copy that the editor reads back when it commits the page) and the view it is drawn on. The
// board (MapEditorBordRoot) owns all 36 models, one for every cell of the 6×6 grid, whatever
// layout is shown; a model of column 5 or row 5 keeps its record while a 5×5 page is shown, and
// the commit of a 5×5 page leaves it out.
//
//   unit.SetData(record);       // holds a copy, draws it on its view
//   unit.SetBuff({"BDC_Revive", 2});   // replaces the value of a buff of that name, or adds it

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "framework/core/values/Vector2I.h"
#include "game/data/editor/EnemyEditorCache.h"
#include "game/data/map/MapDesign.h"

class BoardUnitMono;

class BoardUnit {
public:
    explicit BoardUnit(Vector2I pos) : _pos(pos) {}
    BoardUnit(const BoardUnit&) = delete;
    BoardUnit& operator=(const BoardUnit&) = delete;

    Vector2I _pos;                                    // x column, y row, each 0 .. 5
    engine::Ref<BoardUnitMono> mBoardUnitMono;        // the view, or none
    std::optional<MD_GridUnit> mUnitData;             // none: an empty cell
    engine::Ref<EnemyEditorCache> mEnemyEditorCache;  // the entry of the record's enemy

    MD_GridUnit* unitData() { return mUnitData ? &*mUnitData : nullptr; }

    // Drops the record and the entry; the view shows an empty cell.
    void Clear();
    // Binds this model and `mono` to each other (the old view is cleared) and redraws.
    void SwtichBoardUnit(BoardUnitMono* mono);
    void SetData(MD_GridUnit unit);
    // Draws the record's enemy and buffs on the view.
    void ResetData();
    void SetBuff(const MD_Buff& buff);
    // The record's first buff of that name, or null.
    const MD_Buff* GetBuff(const std::string& _buff) const;
    void RemoveBuff(const std::string& _name);
    // Shows on the view the record's buff of that name (empty text or no record: hidden).
    void SetCurrentBuff(const std::string& name);
};
