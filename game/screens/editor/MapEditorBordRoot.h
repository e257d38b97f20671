#pragma once
// The board of the level editor: one page of a level map on the 5×5 or the 6×6 layout. Each
// layout is a tree of MapBordPos markers, one per cell; a cell view (BoardUnitMono) is made from
// BoardUnitProto under every marker when the board wakes. Behind the views stand 36 models
// (BoardUnit), in the order x 0..5 and for each x, y 0..5, which hold the page's records while
// it is shown: the editor paints into them and reads them back with GetGridUnits.
//
//   board->SetMapDesign(map, &map->pageList[0]);   // shows the page (records of missing enemy
//                                                  // entries are dropped from the page)
//   page.units = board->GetGridUnits(page.isFormat66);
//
// The map is held by Ref, the page by its position in the map's page list, so a page list that
// grows or shrinks never leaves a dangling page behind.

#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/data/defs/MapBordPos.h"
#include "game/data/map/MapDesign.h"
#include "game/screens/editor/BoardUnit.h"
#include "game/screens/editor/BoardUnitMono.h"

class MapEditorBordRoot : public engine::MonoBehaviour {
public:
    static constexpr int kSide = 6;  // cells per side of the larger layout

    engine::Ref<engine::GameObject> mBoardRoot55;
    engine::Ref<engine::GameObject> mBoardRoot66;
    engine::Ref<BoardUnitMono> BoardUnitProto;
    int mBoardMode = 0;  // 0: the 5×5 layout is shown, 1: the 6×6 one
    std::vector<engine::Ref<MapBordPos>> mBordGroup55;
    std::vector<engine::Ref<MapBordPos>> mBordGroup66;
    std::vector<engine::Ref<BoardUnitMono>> mUnitGroup55;
    std::vector<engine::Ref<BoardUnitMono>> mUnitGroup66;
    std::vector<std::unique_ptr<BoardUnit>> mBoardUnit;
    engine::Ref<MapDesign> mEditoringMap;

    // The shown page, or null.
    MD_SubPages* mEditoringPage() const;

    // Shows `_subPage` (a page of `_newMap`); either null hides both layouts.
    void SetMapDesign(MapDesign* _newMap, const MD_SubPages* _subPage);
    // 1 shows the 6×6 layout, anything else the 5×5 one, and binds its views to their models.
    void Switch(int _Modex);
    void ClearBoard();
    BoardUnit* FindBoardUnit(Vector2I _pos) const;
    // Every model shows its record's buff of that name (empty text: none).
    void SetCurrentBuff(const std::string& name);
    // Copies of the records of the models that hold one, in model order; unless `_isform66`,
    // those of column 5 and row 5 are left out.
    std::vector<MD_GridUnit> GetGridUnits(bool _isform66) const;

    BOOST_DESCRIBE_CLASS(MapEditorBordRoot, (engine::MonoBehaviour),
                         (mBoardRoot55, mBoardRoot66, BoardUnitProto), (), ())

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<BoardUnitMono>> MakeViews(
        const std::vector<engine::Ref<MapBordPos>>& markers);

    std::optional<std::size_t> pageIndex_;
};
