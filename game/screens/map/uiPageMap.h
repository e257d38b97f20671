#pragma once
// The map page (the Map tab): the levels of one section of the main line, ten to a page, as
// level cards (MapChooseChunk), with the previous and next page buttons and the page number
// "<page>/<pages>". The cards of a page run from its highest level at the top to its lowest;
// a level whose map is missing leaves a gap. It is the page of the main screen's Map slot
// (Current()); the shell's main-screen adapter calls Init once at the start of the stage,
// reShow whenever the Map tab opens and UpdateChunks after a level advance and at the start of
// play.
//
//   Init          the section: the saved current one, at most the last section and at least 1;
//                 its levels (Vals_LevelInfo.mMainMaxLevel) paged ten at a time
//   reShow        the page of the saved current level, its cards made anew and laid out, the
//                 current level's card scrolled to the middle of the window, the guide's check
//   UpdateChunks  the cards restyled in place: locked, reached or current, the location being
//                 fought, the progress and stars of the farthest level
// When the saved section is no longer the one shown (a section was won), reShow and
// UpdateChunks first take the new section: its paging, then the page of the saved level with
// its cards made anew.
//
// CameraLook(card) scrolls the content (anchored at the window's bottom) so that the card's
// centre comes to the middle of the window: with H the content's height, h the window's and d
// the card centre's height above the content's bottom, the content's y becomes −b for
// b = d − h ÷ 2 held to 0 … H − h (H − h alone when the content is the shorter).

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "framework/core/viewmodel/Pagination.h"
#include "game/screens/map/MapChooseChunk.h"

class uiPageMap : public engine::MonoBehaviour {
public:
    static constexpr int kLevelsPerPage = 10;

    engine::Ref<engine::GameObject> ContextRoot;  // the cards' parent
    engine::Ref<MapChooseChunk> mapChooseChunk;   // the card template
    engine::Ref<engine::Button> mLastBtn;
    engine::Ref<engine::Button> mNextBtn;
    engine::Ref<engine::Text> mPageNumberTxt;
    engine::Ref<engine::RectTransform> contentRoot;
    engine::Ref<engine::RectTransform> viewRoot;
    engine::Ref<engine::VerticalLayoutGroup> mVerticalGroup;
    Pagination mPageNumber;
    int mShowSection = 1;
    std::vector<engine::Ref<MapChooseChunk>> mapChooseList;
    engine::Ref<MapChooseChunk> mMaxTopChunk;
    engine::Ref<MapChooseChunk> mCurrentChunk;

    // The page of the main screen's Map slot; null without one.
    static uiPageMap* Current();

    void Init();
    void reShow();
    void UpdateChunks();
    MapChooseChunk* CurrentChunk() const { return mCurrentChunk.get(); }

    void PrePageClick();
    void NextPageClick();

    void ReLoad();
    void UpdatePageState();
    void DeleteAllChunk();
    void UpdateChunkInfo();
    void ClearAllChunkInfo();
    void CheckChunkIsActive(MapChooseChunk& chunk);
    void CheckChunkIsOccupy(MapChooseChunk& chunk);
    void CheckChunkMaxInfo(MapChooseChunk& chunk);
    void CameraLook(const engine::RectTransform& target);

    BOOST_DESCRIBE_CLASS(uiPageMap, (engine::MonoBehaviour),
                         (ContextRoot, mapChooseChunk, mLastBtn, mNextBtn, mPageNumberTxt,
                          contentRoot, viewRoot, mVerticalGroup),
                         (), ())

private:
    // The section to show: the saved current one within 1 … the number of sections.
    static int SavedSection();
    // Takes the saved section when it differs from the one shown: its paging from page 0.
    bool FollowSavedSection();
    void PageSection();
};
