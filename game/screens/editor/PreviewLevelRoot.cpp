/*
 * Pages through the level previews of one section. StartShow loads and sorts the maps, works out
 * the page count and the page of the wanted level, and Reset draws it; NextPage and LastPage move
 * mRunPage and draw again only when the page changes. Each draw first removes the previews of the
 * one before through ClearPreview.
 */
#include "game/screens/editor/PreviewLevelRoot.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "game/data/map/GameTool_MapEditor.h"
#include "game/screens/editor/EditorLevelMaps.h"

CF_REFLECT(PreviewLevelRoot);

void PreviewLevelRoot::Awake() {
    if (mLevelPreviewProto) mLevelPreviewProto->gameObject()->SetActive(false);
    ClearPreview();
}

void PreviewLevelRoot::StartShow(eMapDesignType _levelType, int _Section, int _levelIndex) {
    gameObject()->SetActive(true);
    std::vector<MapDesign*> maps =
        EditorLevelMaps::InFolder(GameTool_MapEditor::GetNowLevelPath(_levelType, _Section));
    std::stable_sort(maps.begin(), maps.end(), [](const MapDesign* a, const MapDesign* b) {
        return a->mapIndex < b->mapIndex;
    });
    MapList.assign(maps.begin(), maps.end());
    mRunPage = -1;
    const int perPage = std::max(mMaxShow, 1);
    // The division rounds up: 15 maps at 7 a page give (15 + 6) / 7 = 3 pages, and no maps give 0.
    mTotalPage = (static_cast<int>(MapList.size()) + perPage - 1) / perPage;
    mRunPage = PageOf(std::max(_levelIndex, 0));
    Reset(mRunPage);
}

int PreviewLevelRoot::PageOf(int levelIndex) const {
    for (int p = 0; p < mTotalPage; ++p) {
        // Neighbouring ranges share an end, and the first match wins: at 7 a page, level 7 fits
        // pages 0 and 1 and gives 0, while 8 gives 1.
        if (p * mMaxShow <= levelIndex && levelIndex <= p * mMaxShow + mMaxShow) return p;
    }
    // With no pages this is -1, which Reset takes as nothing to draw.
    return mTotalPage - 1;
}

void PreviewLevelRoot::Reset(int page) {
    ClearPreview();
    // No maps make no page: the panel stays empty rather than reading before the list.
    if (mMaxShow < 1 || page < 0 || !mLevelPreviewProto || !mProtoRoot) return;
    const std::size_t first = static_cast<std::size_t>(page) * static_cast<std::size_t>(mMaxShow);
    for (std::size_t i = 0; first + i < MapList.size() && i < static_cast<std::size_t>(mMaxShow);
         ++i) {
        MapDesign* map = MapList[first + i].get();
        if (!map) continue;
        LevelPreviewProto* level =
            engine::Object::Instantiate(mLevelPreviewProto.get(), mProtoRoot.get());
        level->gameObject()->SetActive(true);
        level->SetData(*map);
        PreviewList.emplace_back(level);
    }
}

void PreviewLevelRoot::NextPage() {
    if (mTotalPage <= 0) return;
    int p = mRunPage + 1;
    if (p >= mTotalPage) {
        p = mTotalPage - 1;
        if (p == mRunPage) return;
    }
    mRunPage = p;
    Reset(p);
}

void PreviewLevelRoot::LastPage() {
    if (mTotalPage <= 0) return;
    // Steps back one page, not to the final one, and stops at 0.
    const int p = std::max(mRunPage - 1, 0);
    if (p == mRunPage) return;
    mRunPage = p;
    Reset(p);
}

void PreviewLevelRoot::SetRunPage(int _levelIndex) {
    mRunPage = PageOf(_levelIndex);
}

void PreviewLevelRoot::ClearPreview() {
    for (const engine::Ref<LevelPreviewProto>& level : PreviewList) {
        if (level) {
            // Destruction may wait until the end of the frame, so hiding the old previews now
            // keeps them from showing beside new ones.
            level->gameObject()->SetActive(false);
            engine::Object::Destroy(level->gameObject());
        }
    }
    PreviewList.clear();
}

void PreviewLevelRoot::Close() {
    // The previews and MapList stay in place until the next StartShow replaces them.
    gameObject()->SetActive(false);
}
