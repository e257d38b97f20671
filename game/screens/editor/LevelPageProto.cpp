/*
 * Draws one page of a level map as a board of cells with enemy icons. SetData remembers the map
 * and the page's index, then Creates puts a cell under each marker of the matching layout and asks
 * GetUnit for the record at that marker's position. Drawing can therefore change the map's data,
 * since a record without a catalogue entry is erased on the way.
 */
#include "game/screens/editor/LevelPageProto.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/MapBordPos.h"
#include "game/data/map/GameTool_MapEditor.h"

CF_REFLECT(LevelPageProto);

void LevelPageProto::SetData(MapDesign& map, std::size_t pageIndex) {
    if (mGridProto) mGridProto->SetActive(false);
    map_ = &map;
    pageIndex_ = pageIndex;
    const MD_SubPages* page = mSubPage();
    if (!page) return;
    if (mPageText) mPageText->SetText(std::to_string(page->pageindex));
    Creates(page->isFormat66 ? mBoard66 : mBoard55);
}

MD_SubPages* LevelPageProto::mSubPage() const {
    // Looking the page up by index on each call means a page list that has shrunk gives null, not
    // a stale pointer.
    if (!map_ || !pageIndex_ || *pageIndex_ >= map_->pageList.size()) return nullptr;
    return &map_->pageList[*pageIndex_];
}

MD_GridUnit* LevelPageProto::GetUnit(Vector2I pos) const {
    MD_SubPages* page = mSubPage();
    if (!page) return nullptr;
    for (MD_GridUnit& unit : page->units) {
        if (unit.posI == pos) return &unit;
    }
    return nullptr;
}

void LevelPageProto::Creates(const engine::Ref<engine::GameObject>& board) {
    MD_SubPages* page = mSubPage();
    if (!board || !mGridProto || !page) return;
    for (MapBordPos* marker : ToolCore::FindScriptInChilds<MapBordPos>(board)) {
        engine::GameObject* cell =
            engine::Object::Instantiate(mGridProto.get(), marker->transform());
        cell->transform()->SetLocalPosition(engine::Vector3::zero);
        cell->SetActive(true);
        engine::GameObject* icon = ToolCore::FindGameObject(cell, "Icon");
        const EnemyEditorCache* entry = nullptr;
        if (const MD_GridUnit* record = GetUnit(marker->_pos)) {
            entry = GameTool_MapEditor::GetEnemyCache(record->enemyCache);
            if (!entry) {
                // Comparing addresses removes just this record, not others at the same position.
                // The erase leaves `record` invalid, so only `entry` is used below.
                std::erase_if(page->units,
                              [record](const MD_GridUnit& unit) { return &unit == record; });
            }
        }
        if (!icon) continue;
        icon->SetActive(entry != nullptr);
        if (auto* image = icon->GetComponent<engine::Image>(); image && entry)
            image->SetSprite(entry->mEditorIcon.get());
    }
}
