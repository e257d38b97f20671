// The map page: its paging over a section's levels, the looks of the level cards (locked with
// their reward icons, reached, current with the progress and stars, the location being fought),
// the section it follows when the saved one changes, an empty section, and where it scrolls a
// card to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/request/Interface.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/tuning/Vals_LevelInfo.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/screens/charge/FCanvas_SkillsInfo.h"
#include "game/screens/map/IT_UI_GotoAssignLevel.h"
#include "tests/game_screens/map/MapPageFixture.h"

namespace screens_testing {
namespace {

using Lines = std::vector<std::string>;

// Both ends are included and from is the higher one, matching the cards' order. Names("1", 20, 11,
// 14) gives nine names, Map1-20 down to Map1-11 without Map1-14. The default gap of 0 leaves
// nothing out, as levels start at 1.
Lines Names(const std::string& section, int from, int to, int gap = 0) {
    Lines names;
    for (int level = from; level >= to; --level) {
        if (level != gap) names.push_back("Map" + section + "-" + std::to_string(level));
    }
    return names;
}

// Each star has a "yes" and a "no" child, of which exactly one must be shown; the check inside
// catches a star showing both or neither, which the count alone would miss.
int LitStars(const MapChooseChunk& card) {
    int lit = 0;
    for (const engine::Ref<engine::GameObject>& star : card.mStarts) {
        const bool yes = ToolCore::FindGameObject(star.get(), "yes")->activeSelf();
        const bool no = ToolCore::FindGameObject(star.get(), "no")->activeSelf();
        EXPECT_NE(yes, no);
        lit += yes;
    }
    return lit;
}

class MapPageTest : public MapPageFixture {};

// With ten levels a page, level 10 still belongs to page 1 and level 11 opens page 2. The 25
// levels make three pages, the last holding only 21 to 25.
TEST_F(MapPageTest, PagesOfTenOpenOnTheSavedLevelFromTheHighestDownWithGapsForMissingMaps) {
    Reach(1, 25);
    OpenMap();
    struct Case {
        int level;
        const char* number;
        bool last, next;
        Lines cards;
    };
    for (const Case& c : {
             Case{1, "1/3", false, true, Names("1", 10, 1)},
             Case{10, "1/3", false, true, Names("1", 10, 1)},
             Case{11, "2/3", true, true, Names("1", 20, 11, 14)},
             Case{25, "3/3", true, false, Names("1", 25, 21)},
         }) {
        SCOPED_TRACE(c.level);
        StandAt(1, c.level);
        // Reopens the page without a frame in between, so the old cards may still await
        // destruction when Cards reads the new ones.
        Page().reShow();
        EXPECT_EQ(Cards(), c.cards);
        EXPECT_EQ(Page().mPageNumberTxt->text(), c.number);
        EXPECT_EQ(Page().mLastBtn->interactable(), c.last);
        EXPECT_EQ(Page().mNextBtn->interactable(), c.next);
    }
    // The whole log is compared: the missing map must be reported, once for the single time the
    // table opened page 2, and nothing else may be logged.
    EXPECT_EQ(log_.errors(), Lines{"主线关卡读取出错1-14"});

    // The page buttons page without leaving the section's pages.
    Page().NextPageClick();
    // The table's last case left the page at 3/3, so the click had nowhere to go and must not run
    // past the end.
    EXPECT_EQ(Page().mPageNumberTxt->text(), "3/3");
    Page().PrePageClick();
    EXPECT_EQ(Page().mPageNumberTxt->text(), "2/3");
    EXPECT_EQ(Cards().front(), "Map1-20");
    // Two clicks from page 2: the first reaches page 1, the second must stay there.
    Page().PrePageClick();
    Page().PrePageClick();
    EXPECT_EQ(Page().mPageNumberTxt->text(), "1/3");
    EXPECT_FALSE(Page().mLastBtn->interactable());
    EXPECT_EQ(Cards(), Names("1", 10, 1));
}

// The farthest level (12) and the saved one (11) differ on purpose, to show which of them each
// part of the page follows.
TEST_F(MapPageTest, CardsAreLockedReachedOrCurrentAndALockedOneShowsAtMostThreeUnlocks) {
    Reach(1, 12, 150.0f, 1);
    StandAt(1, 11);
    OpenMap();
    ASSERT_EQ(Cards(), Names("1", 20, 11, 14));

    EXPECT_EQ(LookOf(Card(1, 11)), "reached");
    // A reached card lists its locations in activePageList and the current card in selectPageList,
    // so the list read has to fit the look. Level 11 has three locations, level 12 has one.
    EXPECT_EQ(Locations(Card(1, 11).activePageList), "0 0 0");
    EXPECT_EQ(LookOf(Card(1, 12)), "current");
    EXPECT_EQ(Locations(Card(1, 12).selectPageList), "0");
    EXPECT_EQ(Card(1, 12).mTitleTxt->text(), "关卡:1-12");
    // The top chunk follows the farthest level, while CurrentChunk follows the saved one, even
    // though the card with the "current" look is 1-12.
    EXPECT_EQ(Page().mMaxTopChunk.get(), &Card(1, 12));
    EXPECT_EQ(Page().CurrentChunk(), &Card(1, 11));

    // Locked: the lock mark alone without skills to unlock (no reward row, or weapons only).
    for (const int level : {13, 16, 20}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(LookOf(Card(1, level)), "locked");
        EXPECT_TRUE(Card(1, level).mLockRoot->activeSelf());
        EXPECT_TRUE(Card(1, level).mRewardList.empty());
    }
    // Five unlocked skills: the first three, each with its definition's icon; no lock mark.
    MapChooseChunk& rewarded = Card(1, 15);
    EXPECT_EQ(LookOf(rewarded), "locked");
    EXPECT_FALSE(rewarded.mLockRoot->activeSelf());
    Lines names;
    for (const engine::Ref<MapChooseReward>& reward : rewarded.mRewardList) {
        names.push_back(reward->_resname);
        EXPECT_TRUE(reward->gameObject()->activeSelf());
        const auto* icon = ToolCore::FindScriptInChild<engine::Image>(reward->gameObject(), "icon");
        // Compares pointers: the icon must use the very sprite held by the skill's definition.
        EXPECT_EQ(icon->sprite(),
                  GameTool_Resource::GetLocalRes_Skill(reward->_resname)->_icon.get());
    }
    EXPECT_EQ(names,
              (Lines{"deploy_enchan_thump2hits", "deploy_enchan_bounce", "deploy_enchan_echo"}));
    // The prototype stays hidden; were it shown, the icon count at the end of this test would be
    // one too high.
    EXPECT_FALSE(rewarded.mRewardProto->gameObject()->activeSelf());

    // Restyled in place after the farthest level moves on: no icon is left behind.
    Reach(1, 16);
    Page().UpdateChunks();
    Step();
    // Card 15 turns from locked to reached without the page being reopened, and card 12 has to
    // give up the "current" look to card 16.
    EXPECT_EQ(LookOf(Card(1, 15)), "reached");
    EXPECT_EQ(LookOf(Card(1, 16)), "current");
    EXPECT_EQ(LookOf(Card(1, 12)), "reached");
    EXPECT_EQ(Page().mMaxTopChunk.get(), &Card(1, 16));
    // Moving the farthest level back locks card 15 again. The second update is deliberate: adding
    // icons without removing the old ones would leave six instead of three.
    Reach(1, 12);
    Page().UpdateChunks();
    Page().UpdateChunks();
    // The count below looks only at active children and not at pending destruction, so removed
    // icons need this frame to disappear first.
    Step();
    EXPECT_EQ(Card(1, 15).mRewardList.size(), 3u);
    int icons = 0;
    for (const auto& child : Card(1, 15).mRewardProto->transform()->parent()->children()) {
        icons += child->activeSelf();
    }
    EXPECT_EQ(icons, 3);
}

// SetMaxTopInfo is called directly with each row's values, so the saved experience and step play
// no part in the table.
TEST_F(MapPageTest, TheFarthestCardShowsItsProgressAndSpeed) {
    Reach(1, 12);
    StandAt(1, 12);
    OpenMap();
    MapChooseChunk& card = Card(1, 12);
    // A reference to the design the card itself reads, so changing expValue below changes what the
    // card divides by.
    MapDesign& map = *card.mapDesign();
    struct Case {
        float expValue, exps;
        int step;
        const char* percent;
        float fill;
        int stars;
        const char* speed;
    };
    // The percentage is cut, not rounded: 999 of 1000 reads 99% while the bar is filled to 0.999.
    // Experience above the level's need is capped at 100%, and a need of 0 gives 0% instead of a
    // division by zero. Steps 0, 1 and 2 light three, two and one stars; -1 and 3 are outside that
    // range and give no star and the plain speed.
    for (const Case& c : {
             Case{1000.0f, 500.0f, 1, "50%", 0.5f, 2, "经验x1.6"},
             Case{1000.0f, 999.0f, 0, "99%", 0.999f, 3, "经验x2"},
             Case{1000.0f, 4000.0f, 2, "100%", 1.0f, 1, "经验x1.3"},
             Case{0.0f, 50.0f, 0, "0%", 0.0f, 3, "经验x2"},
             Case{1000.0f, 0.0f, -1, "0%", 0.0f, 0, "经验x1"},
             Case{1000.0f, 100.0f, 3, "10%", 0.1f, 0, "经验x1"},
         }) {
        SCOPED_TRACE(c.percent);
        map.expValue = c.expValue;
        card.SetMaxTopInfo(c.exps, c.step);
        EXPECT_EQ(card.mProcessTxt->text(), c.percent);
        EXPECT_FLOAT_EQ(card.mProcessbar->fillAmount(), c.fill);
        EXPECT_EQ(LitStars(card), c.stars);
        EXPECT_EQ(card.mLevelSpeedTxt->text(), c.speed);
    }
}

TEST_F(MapPageTest, TheLocationBeingFoughtIsMarkedOnlyOnTheRunLevelsCardOfAMainLineRun) {
    Reach(1, 12);
    StandAt(1, 12);
    OpenMap();
    // Before any run is started no location is marked, so the later "1" can only come from the
    // request.
    EXPECT_EQ(Locations(Card(1, 11).activePageList), "0 0 0");

    // The location index counts from 0, so 2 is the third button. Level 11 is used because it has
    // three locations.
    IT_UI_GotoAssignLevel request{eMapDesignType::Main, 1, 11, 2};
    Interface::Call(request);
    Page().UpdateChunks();
    EXPECT_EQ(Locations(Card(1, 11).activePageList), "0 0 1");
    // The mark is set in both lists, whichever look the card is showing.
    EXPECT_EQ(Locations(Card(1, 11).selectPageList), "0 0 1");
    for (const engine::Ref<MapChooseChunk>& card : Page().mapChooseList) {
        if (card.get() == &Card(1, 11)) continue;
        EXPECT_EQ(Locations(card->activePageList).find('1'), std::string::npos);
    }

    // A run of another kind marks no card.
    MHHookFightSystem::instance()->mProcessMgr->SetRunLevelInfo(static_cast<eMapDesignType>(1), 1,
                                                                11, 2);
    Page().UpdateChunks();
    // Section, level and location are the same as before; only the kind of run changed, so the
    // kind alone must remove the mark.
    EXPECT_EQ(Locations(Card(1, 11).activePageList), "0 0 0");
}

TEST_F(MapPageTest, AWonSectionIsFollowedWhileThePageIsOpen) {
    Reach(1, 25);
    StandAt(1, 25);
    OpenMap();
    ASSERT_EQ(Page().mPageNumberTxt->text(), "3/3");

    Reach(2, 1);
    StandAt(2, 1);
    // Only an update, not a reShow: an open page has to notice by itself that the saved section
    // moved on, and has to leave page 3, which section 2 with its 20 levels does not have.
    Page().UpdateChunks();
    EXPECT_EQ(Page().mShowSection, 2);
    EXPECT_EQ(Cards(), Names("2", 10, 1));
    EXPECT_EQ(Page().mPageNumberTxt->text(), "1/2");
    EXPECT_EQ(LookOf(Card(2, 1)), "current");
    EXPECT_EQ(LookOf(Card(2, 2)), "locked");

    // Going back to an earlier section: the page opens there.
    StandAt(1, 3);
    Page().reShow();
    EXPECT_EQ(Page().mShowSection, 1);
    EXPECT_EQ(Cards(), Names("1", 10, 1));
    // The farthest level is still 2-1. Card 1-3 counts as reached because the section is compared
    // before the level; by level number alone, 3 would lie beyond 1.
    EXPECT_EQ(LookOf(Card(1, 3)), "reached");
}

TEST_F(MapPageTest, TheSectionShownStaysWithinTheSectionsAndNoLevelsShowAnEmptyPage) {
    struct Case {
        int saved;
        int shown;
        const char* number;
    };
    // Sections below 1 show the first and those above 2 the last: -4 becomes 1 and 9 becomes 2.
    // The page count tells them apart, three pages against two.
    for (const Case& c :
         {Case{0, 1, "1/3"}, Case{-4, 1, "1/3"}, Case{2, 2, "1/2"}, Case{9, 2, "1/2"}}) {
        SCOPED_TRACE(c.saved);
        StandAt(c.saved, 1);
        Page().Init();
        Page().reShow();
        EXPECT_EQ(Page().mShowSection, c.shown);
        EXPECT_EQ(Page().mPageNumberTxt->text(), c.number);
    }

    // Empties the section list in place, so that the page has no section left to stay within; it
    // must fall back to section 1 with no cards.
    Vals_LevelInfo::Inst()->mMainMaxLevel.clear();
    StandAt(1, 1);
    log_.clear();
    Page().Init();
    Page().reShow();
    EXPECT_EQ(Page().mShowSection, 1);
    EXPECT_EQ(Cards(), Lines{});
    EXPECT_FALSE(Page().mLastBtn->interactable());
    EXPECT_FALSE(Page().mNextBtn->interactable());
    // With no pages at all the clicks must neither create cards nor log an error, although the
    // buttons' own handlers are called directly.
    Page().NextPageClick();
    Page().PrePageClick();
    EXPECT_EQ(Cards(), Lines{});
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(MapPageTest, TheCurrentCardIsScrolledToTheMiddleOfTheWindowWithoutPassingAnEnd) {
    Reach(1, 25);
    engine::RectTransform& content = *Page().contentRoot;
    const float window = Page().viewRoot->rect().height;
    StandAt(1, 1);
    OpenMap();
    // Read once and used for all three cards: levels 1, 10 and 6 share page 1, so the content
    // keeps its ten cards.
    const float height = content.sizeDelta().y;
    // If everything fitted into the window there would be nothing to scroll, and the expectations
    // below would not hold.
    ASSERT_GT(height, window);
    // The lowest card (level 1, its centre 135 above the bottom): scrolled to the very bottom.
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0.0f);
    // The highest card: no further than the content's top.
    StandAt(1, 10);
    Page().reShow();
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, window - height);
    // A card in between comes to the middle.
    StandAt(1, 6);
    Page().reShow();
    const auto& card = *Card(1, 6).GetComponent<engine::RectTransform>();
    // The anchored y measures down from the content's top, so subtracting its size from the height
    // gives the centre's distance from the bottom.
    const float centre = height - std::fabs(card.anchoredPosition().y);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, -(centre - window / 2.0f));
}

// CameraLook on rectangles of its own: H the content's height, h the window's, the target's
// anchored y, and where the content was.
TEST_F(MapPageTest, CameraLookTable) {
    // Builds a bare page with only the two rectangles CameraLook is given here, so the numbers do
    // not depend on the real layout.
    engine::GameObject* holder = engine::GameObject::Create("look");
    auto* page = holder->AddComponent<uiPageMap>();
    page->contentRoot =
        engine::GameObject::Create("content")->AddComponent<engine::RectTransform>();
    page->viewRoot = engine::GameObject::Create("view")->AddComponent<engine::RectTransform>();
    auto* target = engine::GameObject::Create("card")->AddComponent<engine::RectTransform>();
    struct Case {
        float H, h, targetY, before, after;
    };
    // With d = H - |y|, the position is -(d - h/2), kept between h - H and 0. For y = -300, d is
    // 2700 and the result -2000, held at 1400 - 3000 = -1600. For y = -2800 it is +500, held at 0.
    // In the last row h - H is +400, above 0, and that limit wins.
    for (const Case& c : {
             Case{3000, 1400, -2000, -50, -(1000 - 700)},  // d = 1000: to the middle
             Case{3000, 1400, -300, 0, -1600},             // d = 2700: held at the top
             Case{3000, 1400, -2800, -900, 0},             // d = 200: held at the bottom
             Case{3000, 1400, 2800, -900, 0},              // |y| counts
             Case{1400, 1400, -700, -30, 0},               // as high as the window
             Case{1000, 1400, -500, 0, 400},               // shorter: its top at the window's
         }) {
        SCOPED_TRACE(c.targetY);
        page->contentRoot->SetSizeDelta({800, c.H});
        page->contentRoot->SetAnchoredPosition({12, c.before});
        page->viewRoot->SetSizeDelta({800, c.h});
        target->SetAnchoredPosition({0, c.targetY});
        page->CameraLook(*target);
        // Only the vertical position may change; the x of 12 set above has to survive.
        EXPECT_FLOAT_EQ(page->contentRoot->anchoredPosition().x, 12.0f);
        EXPECT_FLOAT_EQ(page->contentRoot->anchoredPosition().y, c.after);
    }
}

// Level 15 lies beyond the farthest level 12, so its card is locked and carries reward icons;
// standing on it opens the page that holds it.
TEST_F(MapPageTest, ARewardIconPreviewsItsSkillAndAnIconWithoutANameDoesNothing) {
    Reach(1, 12);
    StandAt(1, 15);
    OpenMap();
    MapChooseReward& reward = *Card(1, 15).mRewardList.at(1);
    reward.BtnClick();
    FCanvas_SkillsInfo* popup = FCanvas_SkillsInfo::Instance();
    ASSERT_NE(popup, nullptr);
    // Instance() can create a popup that is still hidden, so a non-null pointer does not prove
    // that the click opened anything.
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    const LR_SkillCell& skill = *GameTool_Resource::GetLocalRes_Skill("deploy_enchan_bounce");
    EXPECT_EQ(popup->mNameTxt->text(), skill._name);
    EXPECT_FALSE(popup->mResolveButton->activeSelf());  // a preview: nothing to decompose
    // Hidden by hand, so that the last check can tell whether the click on the nameless icon
    // opened it again.
    popup->gameObject()->SetActive(false);

    reward._resname.clear();
    reward.BtnClick();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
}  // namespace screens_testing
