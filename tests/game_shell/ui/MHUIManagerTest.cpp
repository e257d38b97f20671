// The screen module: the pages bound and initialised at the stage's start, and the top tabs
// switching pages (a tab already selected changes nothing; a tap with sound closes the guide).

#include <gtest/gtest.h>

#include "framework/core/event/EventInterface.h"
#include "framework/core/request/Interface.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/shell/ui/MHUIManager.h"
#include "tests/game_shell/support/ShellFixture.h"

namespace shell_testing {
namespace {

using Lines = std::vector<std::string>;

// The hides that every accepted tab switch makes, in this order, before the chosen page is shown.
// Fight has no page, so its journal ends with them.
const Lines kAllHidden{"hide Role", "hide Skill", "hide Map", "hide Setting"};

// Appends tail to a copy of head: Then({"select Role"}, kAllHidden) is five lines, the selection
// and then the four hides.
Lines Then(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class MHUIManagerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        StartGame();
        Step(2);
        ui_ = MHUIManager::instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use ui_
        // without checking it.
        ASSERT_NE(ui_, nullptr);
    }

    MHUIManager* ui_ = nullptr;
};

TEST_F(MHUIManagerTest, ThePagesAreBoundThenInitialisedThenTheGuideChecked) {
    const Lines screens = screens_.Take();
    // Guards the begin() + 5 below; lines after the fifth are left unchecked.
    ASSERT_GE(screens.size(), 5u);
    EXPECT_EQ(Lines(screens.begin(), screens.begin() + 5),
              (Lines{"bind TopUI", "role Init", "map Init", "settings Init", "guide main"}));
    EXPECT_EQ(ui_->mTopUIRoot->name(), "TopUI");
}

// The cases run in sequence on one manager, each starting from the tab the last one left, so their
// order matters. The second Setting is refused only because the first has just selected it, and
// the closing Fight is accepted because Setting is selected by then.
TEST_F(MHUIManagerTest, EachTabShowsItsPage) {
    // Drops the start-up's lines but not the selection, which is already Fight. The first case is
    // therefore refused and leaves its select line alone, with no "guide close" despite the sound.
    screens_.Take();
    const engine::GameObject* camera = ui_->mGlobalData->mGamePlayCamera->gameObject();
    ASSERT_EQ(camera->name(), "FightCamera");
    struct Case {
        eGameTopTable tab;
        bool sound;
        Lines journal;
    };
    for (const Case& c : {
             Case{eGameTopTable::Fight, true, {"select Fight sound"}},  // already selected
             Case{eGameTopTable::Map, true,
                  Then({"select Map sound", "guide close"},
                       Then(kAllHidden, {"show Map", "map reShow"}))},
             Case{eGameTopTable::Role, false,
                  Then({"select Role"}, Then(kAllHidden, {"show Role", "role Reset"}))},
             Case{eGameTopTable::Skill, true,
                  Then({"select Skill sound", "guide close"},
                       Then(kAllHidden, {"show Skill", "charge Show"}))},
             Case{eGameTopTable::Setting, false,
                  Then({"select Setting"}, Then(kAllHidden, {"show Setting"}))},
             Case{eGameTopTable::Setting, true, {"select Setting sound"}},
             Case{eGameTopTable::Fight, false, Then({"select Fight"}, kAllHidden)},
         }) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        ui_->SelectTab(c.tab, c.sound);
        EXPECT_EQ(screens_.Take(), c.journal);
        // The fight camera shows only with the fight, the tab without a page.
        EXPECT_EQ(camera->activeSelf(), screens_.selected == eGameTopTable::Fight);
    }
}

TEST_F(MHUIManagerTest, GoingToALevelResetsTheFightOnItSelectsTheFightAndSaves) {
    // Leaves the fight tab first, so that going to the level has a real switch to make, with its
    // hides and its guide close.
    ui_->SelectTab(eGameTopTable::Map, true);
    screens_.Take();
    // Saves are compared with this count rather than with zero, as the run may already have saved
    // before this point.
    const int before = saves();
    // The level detail asks through its request.
    IT_UI_GotoAssignLevel request{eMapDesignType::Main, 1, 2, 0};
    Interface::Call(request);
    EXPECT_EQ(screens_.Take(), Then({"select Fight sound", "guide close"}, kAllHidden));
    EXPECT_EQ(saves(), before + 1);
    // The level must reach both the save record and the running fight.
    EXPECT_EQ(Common().mLevelSave.mLevel, 2);
    EXPECT_EQ(MHHookFightSystem::instance()->mProcessMgr->runLevelTray().mLevel, 2);

    // Fight already selected: no guide to close, still a save.
    ui_->GotoAssignLevel(eMapDesignType::Main, 1, 3, 0);
    // The selection is refused this time, so no hides follow it, yet the count below still rises
    // by one.
    EXPECT_EQ(screens_.Take(), Lines{"select Fight sound"});
    EXPECT_EQ(saves(), before + 2);
}

TEST_F(MHUIManagerTest, TheFightsWinOnTheFarthestLevelRefreshesTheMap) {
    screens_.Take();
    // The event is broadcast directly, without playing a fight to its end. No tab is selected
    // along the way, so the map's update and the guide check are the only lines expected.
    Event_Game_MainLevelNextEvent event;
    EventInterface::BroadCastEvent(event);
    EXPECT_EQ(screens_.Take(), (Lines{"map UpdateChunks", "guide main"}));
}

}  // namespace
}  // namespace shell_testing
