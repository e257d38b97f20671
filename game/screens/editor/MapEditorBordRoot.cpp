/*
 * Shows one page of a level map on the editor's board and gives the painted records back. Awake
 * builds the models and the views of both layouts once; SetMapDesign then picks the page, clears
 * the models, binds the views through Switch and hands each record to the model at its position.
 * Both layouts share the same models, so only the views of the layout being shown are bound.
 */
#include "game/screens/editor/MapEditorBordRoot.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/map/GameTool_MapEditor.h"

CF_REFLECT(MapEditorBordRoot);

namespace {

std::vector<engine::Ref<MapBordPos>> MarkersOf(const engine::Ref<engine::GameObject>& layout) {
    std::vector<engine::Ref<MapBordPos>> markers;
    for (MapBordPos* marker : ToolCore::FindScriptInChilds<MapBordPos>(layout))
        markers.emplace_back(marker);
    return markers;
}

}  // namespace

void MapEditorBordRoot::Awake() {
    if (BoardUnitProto) BoardUnitProto->gameObject()->SetActive(false);
    mBordGroup55 = MarkersOf(mBoardRoot55);
    mBordGroup66 = MarkersOf(mBoardRoot66);
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y)
            mBoardUnit.push_back(std::make_unique<BoardUnit>(Vector2I(x, y)));
    }
    mUnitGroup55 = MakeViews(mBordGroup55);
    mUnitGroup66 = MakeViews(mBordGroup66);
    // This comes last because it clears the models made above; it leaves both layouts hidden until
    // a page is set.
    SetMapDesign(nullptr, nullptr);
}

std::vector<engine::Ref<BoardUnitMono>> MapEditorBordRoot::MakeViews(
    const std::vector<engine::Ref<MapBordPos>>& markers) {
    std::vector<engine::Ref<BoardUnitMono>> views;
    // Without a prototype the view groups stay empty, and Switch then has nothing to bind.
    if (!BoardUnitProto) return views;
    for (const engine::Ref<MapBordPos>& marker : markers) {
        BoardUnitMono* view =
            engine::Object::Instantiate(BoardUnitProto.get(), marker->transform());
        view->transform()->SetLocalPosition(engine::Vector3::zero);
        view->_pos = marker->_pos;
        view->mBordPos = marker;
        view->gameObject()->SetActive(true);
        view->Clear();
        views.emplace_back(view);
    }
    return views;
}

void MapEditorBordRoot::OnDestroy() {
    // The models are owned here and go with the board, while the views are separate objects, so
    // each bound view must drop its pointer to its model first.
    for (const auto& unit : mBoardUnit) {
        if (unit->mBoardUnitMono) unit->mBoardUnitMono->mBoardUnit = nullptr;
    }
}

MD_SubPages* MapEditorBordRoot::mEditoringPage() const {
    if (!mEditoringMap || !pageIndex_ || *pageIndex_ >= mEditoringMap->pageList.size())
        return nullptr;
    return &mEditoringMap->pageList[*pageIndex_];
}

void MapEditorBordRoot::SetMapDesign(MapDesign* _newMap, const MD_SubPages* _subPage) {
    mEditoringMap = _newMap;
    pageIndex_.reset();
    // The page pointer becomes an index only if it lies inside this map's own list: the third page
    // gives 2. A page of another map, or a copy of a page, leaves the index unset, and both
    // layouts are hidden.
    if (_newMap && _subPage && !_newMap->pageList.empty() && _subPage >= _newMap->pageList.data() &&
        _subPage < _newMap->pageList.data() + _newMap->pageList.size()) {
        pageIndex_ = static_cast<std::size_t>(_subPage - _newMap->pageList.data());
    }
    // Clearing goes over all the models, so cells without a record on the new page don't keep one
    // from the page before.
    ClearBoard();
    MD_SubPages* page = mEditoringPage();
    if (!page) {
        if (mBoardRoot55) mBoardRoot55->SetActive(false);
        if (mBoardRoot66) mBoardRoot66->SetActive(false);
        return;
    }
    Switch(page->isFormat66 ? 1 : 0);
    std::vector<MD_GridUnit>& units = page->units;
    // The index moves on only past a kept record. With records A, B, C and no entry for B, erasing
    // at 1 brings C to 1, and C is looked at next.
    for (std::size_t i = 0; i < units.size();) {
        if (!GameTool_MapEditor::GetEnemyCache(units[i].enemyCache)) {
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A record whose position has no model stays in the page but reaches no cell, so
        // GetGridUnits won't return it.
        if (BoardUnit* unit = FindBoardUnit(units[i].posI)) unit->SetData(units[i]);
        ++i;
    }
}

void MapEditorBordRoot::Switch(int _Modex) {
    mBoardMode = _Modex == 1 ? 1 : 0;
    if (mBoardRoot66) mBoardRoot66->SetActive(mBoardMode == 1);
    if (mBoardRoot55) mBoardRoot55->SetActive(mBoardMode == 0);
    for (const engine::Ref<BoardUnitMono>& view : mBoardMode == 1 ? mUnitGroup66 : mUnitGroup55) {
        if (BoardUnit* unit = view ? FindBoardUnit(view->_pos) : nullptr)
            unit->SwtichBoardUnit(view.get());
    }
}

void MapEditorBordRoot::ClearBoard() {
    for (const auto& unit : mBoardUnit) unit->Clear();
}

BoardUnit* MapEditorBordRoot::FindBoardUnit(Vector2I _pos) const {
    for (const auto& unit : mBoardUnit) {
        if (unit->_pos == _pos) return unit.get();
    }
    return nullptr;
}

void MapEditorBordRoot::SetCurrentBuff(const std::string& name) {
    for (const auto& unit : mBoardUnit) unit->SetCurrentBuff(name);
}

std::vector<MD_GridUnit> MapEditorBordRoot::GetGridUnits(bool _isform66) const {
    std::vector<MD_GridUnit> units;
    for (const auto& unit : mBoardUnit) {
        if (!unit->mUnitData) continue;
        // With kSide 6 the outer cells have x or y equal to 5: for a 5×5 page (5, 2) is left out
        // and (4, 4) is kept.
        const bool outer = unit->_pos.x == kSide - 1 || unit->_pos.y == kSide - 1;
        if (!_isform66 && outer) continue;
        units.push_back(*unit->mUnitData);
    }
    return units;
}
