/*
 * Turns the saved progress into the cards of one page of levels. The save gives the section and
 * the page, the paging gives the level indices, ReLoad makes a card for each map found, and
 * UpdateChunkInfo styles the cards. Styling also records the farthest and the current level's
 * card, and reShow scrolls to the latter. Init has to run first, because it sets the section and
 * the paging that the other methods read; it makes no cards itself.
 */
#include "game/screens/map/uiPageMap.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/reward/LevelRewardMgr.h"
#include "game/data/save/GameSave_Common.h"
#include "game/data/tuning/Vals_LevelInfo.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/screens/popups/GuideHooks.h"
#include "game/screens/tabs/uiMainScreen.h"

CF_REFLECT(uiPageMap);

namespace {

[[maybe_unused]] const bool kMapMethods =
    (engine::ButtonMethods::Register<uiPageMap>("PrePageClick", &uiPageMap::PrePageClick),
     engine::ButtonMethods::Register<uiPageMap>("NextPageClick", &uiPageMap::NextPageClick), true);

const LevelSaveStruct* LevelSave() {
    GameSave_Common* common = GameSave_Common::instance();
    return common ? &common->mLevelSave : nullptr;
}

// The page of the saved current level: levels 1-10 on page 0, 11-20 on page 1, ...
int SavedLevelPage() {
    const LevelSaveStruct* save = LevelSave();
    // The 1 comes off before the division so that a level that ends a page stays on it: level 10
    // gives 9 / 10 = 0, level 11 gives 10 / 10 = 1. Without a save the first page is taken.
    return save ? std::max(0, save->mLevel - 1) / uiPageMap::kLevelsPerPage : 0;
}

}  // namespace

uiPageMap* uiPageMap::Current() {
    uiMainScreen* main = uiMainScreen::Current();
    return main ? main->PageOf<uiPageMap>(eGameTopTable::Map) : nullptr;
}

int uiPageMap::SavedSection() {
    const Vals_LevelInfo* info = Vals_LevelInfo::Inst();
    const int sections = info ? static_cast<int>(info->mMainMaxLevel.size()) : 0;
    const LevelSaveStruct* save = LevelSave();
    // The lower bound is applied last, so that an empty or missing level table (0 sections) still
    // gives section 1; PageSection subtracts 1 from it for its index. With 3 sections, a saved 5
    // gives 3.
    return std::max(1, std::min(save ? save->mSection : 1, sections));
}

void uiPageMap::PageSection() {
    const Vals_LevelInfo* info = Vals_LevelInfo::Inst();
    const std::size_t index = static_cast<std::size_t>(mShowSection - 1);
    // A section the table doesn't hold, or a negative entry, is paged as zero levels instead of
    // being read out of range.
    const int levels =
        info && index < info->mMainMaxLevel.size() ? std::max(0, info->mMainMaxLevel[index]) : 0;
    mPageNumber.Init(levels, kLevelsPerPage);
}

// After a true result the cards still belong to the former section and the paging is new, so the
// caller has to choose the page and reload. reShow does both in either case and can ignore the
// result.
bool uiPageMap::FollowSavedSection() {
    const int section = SavedSection();
    if (section == mShowSection) return false;
    mShowSection = section;
    PageSection();
    return true;
}

void uiPageMap::Init() {
    if (mapChooseChunk) mapChooseChunk->gameObject()->SetActive(false);
    mPageNumber = Pagination();
    mMaxTopChunk = nullptr;
    mCurrentChunk = nullptr;
    mShowSection = SavedSection();
    PageSection();
}

void uiPageMap::reShow() {
    FollowSavedSection();
    mPageNumber.Goto(SavedLevelPage());
    ReLoad();
    UpdatePageState();
    // The cards were only just parented, so the layout is forced now: CameraLook reads the card's
    // position and the content's height, which would otherwise still be those from before the
    // reload.
    if (contentRoot) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(contentRoot.get());
    // ReLoad has set this through UpdateChunkInfo. It is null when the current level has no card
    // on the page, and the scroll position then stays as it was.
    if (MapChooseChunk* current = mCurrentChunk.get()) {
        if (auto* rect = current->GetComponent<engine::RectTransform>()) CameraLook(*rect);
    }
    GuideHooks::CheckGuideFromMap();
}

void uiPageMap::UpdateChunks() {
    // While the section is unchanged the viewed page is kept and its cards are only restyled, even
    // if the saved level now belongs to another page.
    if (!FollowSavedSection()) {
        UpdateChunkInfo();
        return;
    }
    mPageNumber.Goto(SavedLevelPage());
    ReLoad();
    UpdatePageState();
}

void uiPageMap::PrePageClick() {
    mPageNumber.DoLastPage();
    ReLoad();
    UpdatePageState();
}

void uiPageMap::NextPageClick() {
    mPageNumber.DoNextPage();
    ReLoad();
    UpdatePageState();
}

void uiPageMap::DeleteAllChunk() {
    for (const engine::Ref<MapChooseChunk>& chunk : mapChooseList) {
        if (!chunk) continue;
        // Destroy takes effect only at the end of the frame, so the card is detached first;
        // otherwise the old cards would still take up room in the layout that reShow rebuilds in
        // the same frame.
        chunk->transform()->SetParent(nullptr);
        engine::Object::Destroy(chunk->gameObject());
    }
    mapChooseList.clear();
    mMaxTopChunk = nullptr;
    mCurrentChunk = nullptr;
}

void uiPageMap::ReLoad() {
    DeleteAllChunk();
    if (!mapChooseChunk || !ContextRoot) return;
    for (const int index : mPageNumber.GetCurrentPageContext()) {
        // Paging indices count from 0 and levels from 1, so index 10, the first of the second
        // page, is level 11.
        MapDesign* map = GameTool_Resource::GetMainMap(mShowSection, index + 1);
        if (!map) continue;
        MapChooseChunk* chunk =
            engine::Object::Instantiate(mapChooseChunk.get(), ContextRoot->transform());
        if (!chunk) continue;
        chunk->gameObject()->SetName(
            engine::TextFormat::Format("Map{0}-{1}", map->sectionIndex, map->mapIndex));
        chunk->SetMapDesign(map);
        chunk->gameObject()->SetActive(true);
        // Each new card goes before those already made, so levels 11, 12, 13 end up in the order
        // 13, 12, 11 from the top.
        chunk->transform()->SetAsFirstSibling();
        mapChooseList.push_back(chunk);
    }
    UpdateChunkInfo();
}

void uiPageMap::ClearAllChunkInfo() {
    for (const engine::Ref<MapChooseChunk>& chunk : mapChooseList) {
        if (chunk) chunk->ClearAllInfo();
    }
}

void uiPageMap::UpdateChunkInfo() {
    // CheckChunkIsOccupy only sets a mark and never removes one, so the location marks are cleared
    // first; otherwise the location fought before would stay marked beside the new one.
    ClearAllChunkInfo();
    // The marks follow the save: a card that is no longer the farthest or the current level's
    // loses its mark.
    mMaxTopChunk = nullptr;
    mCurrentChunk = nullptr;
    for (std::size_t i = 0; i < mapChooseList.size(); ++i) {
        MapChooseChunk* chunk = mapChooseList[i].get();
        if (!chunk || !chunk->mapDesign()) continue;
        CheckChunkIsActive(*chunk);
        CheckChunkIsOccupy(*chunk);
        CheckChunkMaxInfo(*chunk);
    }
}

void uiPageMap::CheckChunkIsActive(MapChooseChunk& chunk) {
    const MapDesign& map = *chunk.mapDesign();
    if (GameTool_Vals::isSurpassMaxMainlevel(map.sectionIndex, map.mapIndex)) {
        MHGlobalData* global = MHGlobalData::instance();
        std::optional<LevelRewardPage> reward;
        if (global && global->mLevelReward) {
            reward = global->mLevelReward->GetRewardSingle(map.sectionIndex, map.mapIndex);
        }
        // Without global data or a reward manager the reward stays empty, and the card shows the
        // lock mark alone.
        chunk.SetUnActive(reward);
        return;
    }
    chunk.SetActive(GameTool_Vals::isCurrentMainlevel(map.sectionIndex, map.mapIndex));
}

void uiPageMap::CheckChunkIsOccupy(MapChooseChunk& chunk) {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (!fight || !fight->mProcessMgr) return;
    const RunLevelTray& run = fight->mProcessMgr->runLevelTray();
    const MapDesign& map = *chunk.mapDesign();
    // The map type is compared too, since a run on another type of map could carry the same
    // section and level numbers.
    if (run.mLastMapDesignType == eMapDesignType::Main && run.mSection == map.sectionIndex &&
        run.mLevel == map.mapIndex) {
        chunk.SetPagePos(run.mPage);
    }
}

void uiPageMap::CheckChunkMaxInfo(MapChooseChunk& chunk) {
    const LevelSaveStruct* save = LevelSave();
    if (!save) return;
    const MapDesign& map = *chunk.mapDesign();
    const CurrentLevelInfo& farthest = save->mRunMaxLevelInfo;
    if (map.sectionIndex == farthest.mMaxLevelSection && map.mapIndex == farthest.mMaxLevel) {
        chunk.SetMaxTopInfo(farthest.mExps, farthest.mSepLevel);
        mMaxTopChunk = &chunk;
    }
    // Tested apart from the farthest level, because the two can differ: one card may take both
    // marks, two cards one each, or none when those levels are on other pages.
    if (map.sectionIndex == save->mSection && map.mapIndex == save->mLevel) mCurrentChunk = &chunk;
}

void uiPageMap::CameraLook(const engine::RectTransform& target) {
    if (!contentRoot || !viewRoot) return;
    const engine::Vector2 position = contentRoot->anchoredPosition();
    const float window = viewRoot->rect().height;
    const float height = contentRoot->sizeDelta().y;
    // The card's position is measured from the content's top, so this turns it into a height above
    // the bottom. With a content height of 2000, a window of 800 and a card at -500, above is
    // 1500, scroll is 1500 - 400 = 1100, and the content's y becomes -1100.
    const float above = height - std::fabs(target.anchoredPosition().y);
    float scroll = std::max(0.0f, above - window / 2.0f);
    // The upper bound comes last and so wins for short content: a height of 600 in a window of 800
    // gives -200, and the content moves up by 200 until its top meets the window's.
    scroll = std::min(scroll, height - window);
    contentRoot->SetAnchoredPosition({position.x, -scroll});
}

void uiPageMap::UpdatePageState() {
    if (mPageNumberTxt) {
        mPageNumberTxt->SetText(std::to_string(mPageNumber.runPage() + 1) + "/" +
                                std::to_string(mPageNumber.totalPage()));
    }
    if (mLastBtn) mLastBtn->SetInteractable(mPageNumber.CanDoLast());
    if (mNextBtn) mNextBtn->SetInteractable(mPageNumber.CanDoNext());
}
