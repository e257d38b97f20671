/*
 * Builds the popup for one location of a level. Set stores the map and page, writes the texts,
 * clears the old cells and lets Creates fill the board of the right size. The stored pair is used
 * again later: GetUnit searches the page's units, and GoToButton turns map and page into the
 * request for the shell. Set must therefore run before the go-to button can do anything.
 */
#include "game/screens/map/FCanvas_MapDetail.h"

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/core/request/Interface.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/MapBordPos.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/screens/charge/CardLook.h"
#include "game/screens/map/IT_UI_GotoAssignLevel.h"
#include "game/screens/map/ui_MonsterInfo.h"

CF_REFLECT(FCanvas_MapDetail);

namespace {

[[maybe_unused]] const bool kDetailMethods =
    (engine::ButtonMethods::Register<FCanvas_MapDetail>("Hide", &FCanvas_MapDetail::Hide),
     engine::ButtonMethods::Register<FCanvas_MapDetail>("GoToButton",
                                                        &FCanvas_MapDetail::GoToButton),
     true);

void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        // Cells already gone are skipped, and clearing the list keeps later readers of monsterList
        // from meeting dead entries.
        if (object) engine::Object::Destroy(object.get());
    }
    objects.clear();
}

}  // namespace

void FCanvas_MapDetail::Set(MapDesign* _mapDesign, const MD_SubPages& _subpage) {
    CardLook::Show(mGridProto, false);
    mMapDesign = _mapDesign;
    mSubPage = _subpage;
    if (!_mapDesign) return;
    if (mTitle) {
        // Section 2, map 3 and page index 0 give "关卡2-3(地点1)"; only the location is shifted to
        // count from 1.
        mTitle->SetText(engine::TextFormat::Format("关卡{0}-{1}(地点{2})", _mapDesign->sectionIndex,
                                                   _mapDesign->mapIndex, _subpage.pageindex + 1));
    }
    if (mLevelExp)
        mLevelExp->SetText(engine::TextFormat::Format("100(最大{0})", _mapDesign->expValue));
    if (mMoney) mMoney->SetText(engine::TextFormat::Format("{0}", _mapDesign->currency));
    ClearAll();
    // Both boards are hidden first because the popup can be reused, and the previous location may
    // have used the other size.
    CardLook::Show(mBoard55, false);
    CardLook::Show(mBoard66, false);
    Creates(_subpage.isFormat66 ? mBoard66.get() : mBoard55.get());
}

void FCanvas_MapDetail::ClearAll() {
    DestroyAll(mGoList);
    DestroyAll(mBlankList);
}

const MD_GridUnit* FCanvas_MapDetail::GetUnit(Vector2I pos) const {
    for (const MD_GridUnit& unit : mSubPage.units) {
        if (unit.posI == pos) return &unit;
    }
    return nullptr;
}

void FCanvas_MapDetail::Creates(engine::GameObject* board) {
    if (!board || !mGridProto) return;
    board->SetActive(true);
    // The markers drive the loop, so a unit whose position has no marker gets no cell, and of two
    // units on one position only the first is shown.
    for (MapBordPos* marker : ToolCore::FindScriptsInChild<MapBordPos>(board)) {
        const MD_GridUnit* unit = GetUnit(marker->_pos);
        if (!unit) continue;
        engine::GameObject* cell =
            engine::Object::Instantiate(mGridProto.get(), marker->transform());
        if (!cell) continue;
        // The copy is a child of the marker, so a zero local position puts it on its board cell.
        cell->transform()->SetLocalPosition(engine::Vector3::zero);
        // The template was hidden in Set, so the copy has to be switched on.
        cell->SetActive(true);
        EnemyEditorCache* entry = GameTool_MapEditor::GetEnemyCache(unit->enemyCache);
        if (!entry) {
            engine::Debug::LogError(kMissingEnemy + unit->enemyCache);
            if (auto* button = cell->GetComponent<engine::Button>()) button->SetInteractable(false);
            mBlankList.push_back(cell);
            // Skips the rest, so a blank cell never gets an entry or page and stays out of
            // mGoList.
            continue;
        }
        if (auto* info = cell->GetComponent<ui_MonsterInfo>()) {
            // Entry and page are the two inputs of FCanvas_MonsterDetail::Set; the page is needed
            // because hit points scale with its mHpBaseValue.
            info->mEnemyEditor = entry;
            info->mMD_SubPage = mSubPage;
        }
        if (engine::GameObject* icon = ToolCore::FindGameObject(cell, "Icon")) {
            if (auto* image = icon->GetComponent<engine::Image>())
                image->SetSprite(entry->mEditorIcon.get());
            icon->SetActive(true);
        }
        mGoList.push_back(cell);
    }
}

void FCanvas_MapDetail::Hide() {
    misHideToDestory = true;
    AFloatCanvas::Hide();
}

void FCanvas_MapDetail::GoToButton() {
    MapDesign* map = mMapDesign.get();
    if (!map || GameTool_Vals::isSurpassMaxMainlevel(map->sectionIndex, map->mapIndex)) return;
    gameObject()->SetActive(false);
    // The values go in by position, in the struct's declared order. Section, level and page are
    // all int, so a swap would still compile. The page is sent counting from 0, unlike in the
    // title.
    IT_UI_GotoAssignLevel request{map->mapDesignType, map->sectionIndex, map->mapIndex,
                                  mSubPage.pageindex};
    Interface::Call(request);
}
