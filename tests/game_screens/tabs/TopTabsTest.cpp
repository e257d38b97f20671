// The top tabs of the game's scene, tapped as the player taps them: a tap goes through the stage's
// bus to the shell's screen module, which asks the real tab bar and switches the real pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/event/EventInterface.h"
#include "game/data/global/MHGlobalData.h"
#include "game/fight/views/camera/GameFightCameraMgr.h"
#include "game/screens/map/uiPageMap.h"
#include "game/shell/ui/MHUIManager.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

using Sounds = std::vector<std::string>;

// Compared with the whole list from TakeSounds, so it stands for the switch sound played exactly
// once and nothing else.
const Sounds kSwitch{uiGameTopTabMgr::kSwitchSound};
// Fight is left out because it has no page: Main().Page gives null for it, and ShownPages uses the
// result unchecked.
constexpr eGameTopTable kPaged[] = {eGameTopTable::Role, eGameTopTable::Skill, eGameTopTable::Map,
                                    eGameTopTable::Setting};

class TopTabsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        StartPlaying();
    }

    void Tap(eGameTopTable tab) {
        uiGameTopTabTray* tray = TabBar().GetTab(tab);
        // A failed ASSERT leaves Tap but not the calling test, which goes on with the tab
        // untapped.
        ASSERT_NE(tray, nullptr);
        tray->ClickEvent();
    }

    // The tabs whose selected background shows (each then hides its normal one).
    static std::vector<eGameTopTable> LitTabs() {
        std::vector<eGameTopTable> lit;
        for (const engine::Ref<uiGameTopTabTray>& tray : TabBar().mGameTabs) {
            // Checked on every call, so each test that asks for the lit tabs also proves that a
            // tray never shows both backgrounds or neither.
            EXPECT_NE(tray->mSelectBack->activeSelf(), tray->mBack->activeSelf());
            if (tray->mSelectBack->activeSelf()) lit.push_back(tray->mType);
        }
        // The list is in the bar's own order. Comparing it with a single tab also proves that no
        // second tab is lit.
        return lit;
    }
    // The tabs whose page shows.
    static std::vector<eGameTopTable> ShownPages() {
        std::vector<eGameTopTable> shown;
        for (const eGameTopTable tab : kPaged) {
            if (Main().Page(tab)->activeSelf()) shown.push_back(tab);
        }
        return shown;
    }
    static bool FightCameraShown() {
        return GameFightCameraMgr::Global()->gameObject()->activeSelf();
    }
    // Counts whole-line matches since StartPlaying cleared the log; 0 therefore means that the
    // line wasn't logged during the test.
    int Logged(const std::string& line) const {
        const std::vector<std::string> messages = log_.messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), line));
    }
};

TEST_F(TopTabsTest, TheGameStartsOnTheFightTabWithNoPageAndNoSound) {
    EXPECT_EQ(LitTabs(), std::vector<eGameTopTable>{eGameTopTable::Fight});
    EXPECT_TRUE(ShownPages().empty());
    EXPECT_TRUE(FightCameraShown());
    EXPECT_FALSE(TabBar().mDragObj->gameObject()->activeSelf());
    EXPECT_FALSE(TabBar()._RoleNewMark->activeSelf());
    EXPECT_EQ(TakeSounds(), Sounds{});
}

TEST_F(TopTabsTest, EachTapShowsOnlyItsPageAndTheFightOnlyOnTheFightTab) {
    struct Case {
        eGameTopTable tab;
        std::vector<eGameTopTable> pages;
        bool fight;
    };
    // Each row taps a tab other than the selected one, starting from Fight. Fight comes last so
    // that its row has a page to hide and a hidden fight camera to bring back.
    for (const Case& c : {Case{eGameTopTable::Role, {eGameTopTable::Role}, false},
                          Case{eGameTopTable::Skill, {eGameTopTable::Skill}, false},
                          Case{eGameTopTable::Map, {eGameTopTable::Map}, false},
                          Case{eGameTopTable::Setting, {eGameTopTable::Setting}, false},
                          Case{eGameTopTable::Fight, {}, true}}) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        Tap(c.tab);
        EXPECT_EQ(LitTabs(), std::vector<eGameTopTable>{c.tab});
        EXPECT_EQ(ShownPages(), c.pages);
        EXPECT_EQ(FightCameraShown(), c.fight);
        // Taking the sounds in each row moves the read position on, so every tap is held to one
        // sound of its own.
        EXPECT_EQ(TakeSounds(), kSwitch);
        Step();
    }
}

TEST_F(TopTabsTest, TappingTheSelectedTabPlaysTheSoundAndRefreshesNothing) {
    // The map page makes its level cards anew on every reShow.
    auto firstCard = [] { return uiPageMap::Current()->mapChooseList.at(0)->GetInstanceID(); };
    Tap(eGameTopTable::Map);
    // Cards made anew would be other objects with other instance ids, so an unchanged id shows
    // that the second tap caused no reShow.
    const int card = firstCard();
    // Drops the first tap's sound, so that the check below counts the second tap alone.
    TakeSounds();

    Tap(eGameTopTable::Map);
    EXPECT_EQ(TakeSounds(), kSwitch);
    EXPECT_EQ(firstCard(), card);
    EXPECT_EQ(ShownPages(), std::vector<eGameTopTable>{eGameTopTable::Map});
    EXPECT_EQ(LitTabs(), std::vector<eGameTopTable>{eGameTopTable::Map});
}

TEST_F(TopTabsTest, TheFightTabsNewMarkFollowsTheBagAndOnlyTheFightTabHidesIt) {
    const engine::GameObject& mark = *TabBar()._NewMark;
    // One flag is enough to raise the mark: here the skill's, further down the weapon's.
    Event_UI_NewMarkEvent marks{.mWeaponNew = false, .mSkillNew = true};
    EventInterface::BroadCastEvent(marks);
    EXPECT_TRUE(mark.activeSelf());

    // Visits all four paged tabs, so a mark hidden by any of them would be caught before Fight is
    // tapped.
    for (const eGameTopTable tab : kPaged) Tap(tab);
    EXPECT_TRUE(mark.activeSelf());
    Tap(eGameTopTable::Fight);
    EXPECT_FALSE(mark.activeSelf());

    marks = {.mWeaponNew = true, .mSkillNew = false};
    EventInterface::BroadCastEvent(marks);
    EXPECT_TRUE(mark.activeSelf());
    Tap(eGameTopTable::Fight);  // already selected: the mark still goes
    EXPECT_FALSE(mark.activeSelf());

    marks = {};
    // The mark is raised by hand first, so that the event with both flags false has something to
    // hide.
    TabBar().UpdateNewMark(true);
    EventInterface::BroadCastEvent(marks);
    EXPECT_FALSE(mark.activeSelf());
}

TEST_F(TopTabsTest, TheRoleTabHidesTheRoleMark) {
    TabBar().UpdateRoleMark(true);
    // Another tab is tapped first to show that the role mark outlasts it; the Role tap is what
    // hides it.
    Tap(eGameTopTable::Skill);
    EXPECT_TRUE(TabBar()._RoleNewMark->activeSelf());
    Tap(eGameTopTable::Role);
    EXPECT_FALSE(TabBar()._RoleNewMark->activeSelf());
}

TEST_F(TopTabsTest, ATabWithoutATrayIsRefusedWithAnErrorAndSwitchesNothing) {
    // Takes the tray out of the bar's list while the Setting page stays in the scene, so a page
    // shown by mistake would still be noticed.
    std::erase_if(TabBar().mGameTabs, [](const engine::Ref<uiGameTopTabTray>& tray) {
        return tray->mType == eGameTopTable::Setting;
    });
    // Raised so that the last checks can tell whether a refused selection touches the mark, as
    // selecting Fight would.
    TabBar().UpdateNewMark(true);

    EXPECT_FALSE(TabBar().OnSelect(eGameTopTable::Setting, true));
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"uiGameTopTabMgr: no tab tray for Setting"});
    // A refused tab still plays the switch sound: the refusal stops the selection, not the sound.
    EXPECT_EQ(TakeSounds(), kSwitch);

    // The same refusal, now through the UI manager. It must leave everything as it was: no guide
    // line in the log, no page, the fight camera on, Fight lit and the mark up.
    MHUIManager::instance()->SelectTab(eGameTopTable::Setting, true);
    EXPECT_EQ(Logged("Screens: guide CheckAndDestory"), 0);
    EXPECT_TRUE(ShownPages().empty());
    EXPECT_TRUE(FightCameraShown());
    EXPECT_EQ(LitTabs(), std::vector<eGameTopTable>{eGameTopTable::Fight});
    EXPECT_TRUE(TabBar()._NewMark->activeSelf());

    // None must leave the lit tab alone too, rather than clear the selection.
    MHUIManager::instance()->SelectTab(eGameTopTable::None, false);
    EXPECT_EQ(LitTabs(), std::vector<eGameTopTable>{eGameTopTable::Fight});
}

TEST_F(TopTabsTest, TheDragImageTakesASpriteAtItsNativeSizeOnBothImages) {
    engine::Sprite* icon = engine::Resources::Load<engine::Sprite>("Sprites/Game/Hud/mark_new");
    ASSERT_NE(icon, nullptr);
    uiChargeDragProto& drag = *TabBar().mDragObj;
    drag.SetSprite(icon);
    // Both images must hold the very same sprite and take its 48 × 48 size, whatever size they had
    // before.
    for (const engine::Image* image : {drag.mIcons.get(), drag.mShadow.get()}) {
        EXPECT_EQ(image->sprite(), icon);
        const auto* rect = static_cast<const engine::RectTransform*>(image->transform());
        EXPECT_EQ(rect->sizeDelta(), engine::Vector2(48, 48));
    }
}

}  // namespace
}  // namespace screens_testing
