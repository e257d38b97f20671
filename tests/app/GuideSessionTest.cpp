// The guide played through recorded sessions, headless, by the run itself. A new player on a fresh
// data folder (GuideNewPlayer.input) is led from the Skill tab to the help button: at each mark
// the overlay's touch rectangle stands over the control to use, the guide index is saved as soon
// as a hint is chosen, a tap outside the rectangle does nothing, and the placements the guide
// asked for are saved; two minutes later a board is won. A returning player at level 6 on a
// fixture content folder (GuideLevel6.input) is led from the range button to the map, a level's
// location, its enemy and the go-to button, which ends the guide on the fight of that location.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/screens/charge/uiPageCharge.h"
#include "game/screens/map/FCanvas_MapDetail.h"
#include "game/screens/map/FCanvas_MonsterDetail.h"
#include "game/screens/tabs/uiMainScreen.h"
#include "tests/app/support/GuideSight.h"
#include "tests/app/support/SessionRun.h"

namespace {

// The working layout's occupied cells, "x,y", in order.
std::string Placed() {
    std::string placed;
    for (const auto& cell : MHChargeSystem::instance()->mEidtor->curentCSE()->singleList()) {
        if (cell->isEmpty()) continue;
        placed += (placed.empty() ? "" : " ") + std::to_string(cell->pos().x) + "," +
                  std::to_string(cell->pos().y);
    }
    return placed.empty() ? "none" : placed;
}

using app_testing::GuideSight;

std::string Seen() {
    const uiPageCharge* page = uiPageCharge::Current();
    const bool open = page && page->gameObject()->activeInHierarchy();
    const hookFightSysProcess& fight = *MHHookFightSystem::instance()->mProcessMgr;
    return std::string(open ? "page" : "fight") + ", " + GuideSight::Progress() + ", placed " +
           Placed() + (MHChargeSystem::instance()->mEidtor->CheckEquipIsDif() ? ", unsaved" : "") +
           (fight.boardsWon() > 0 ? ", won" : "");
}

TEST(GuideSession, ANewPlayerIsLedFromTheSkillTabToTheHelpButton) {
    app_testing::SessionRun run("GuideNewPlayer", "guide-new-player");
    std::vector<std::string> marks;
    std::string save;
    std::string placements;  // the saved current page's guids
    run.options.onMark = [&](const std::string& mark) {
        marks.push_back(mark + ": " + Seen());
        if (mark != "two minutes") return;
        save = engine::PlayerPrefs::GetString(GameSC_GameSave::kSaveName);
        ChargeDeploySingle& layout = *MHChargeSystem::instance()->mSaveHandler->GetCurrentDeploy();
        for (const ChargeDeployGrid& grid : layout.GetCurentSubPage()->mCDGridList) {
            placements += grid.mConnectionValue + " ";
        }
    };

    EXPECT_EQ(run.Play(), 0);
    EXPECT_EQ(marks,
              (std::vector<std::string>{
                  "skill tab hint: fight, guide 1, hint 270,43 75x75, placed none",
                  "role tab blocked: fight, guide 1, hint 270,43 75x75, placed none",
                  "weapon hint: page, guide 2, hint 127,427 1000x655, placed none",
                  "skill tab of the bag hint: page, guide 3, hint 152,583 90x75, placed 0,1, "
                  "unsaved",
                  "skill hint: page, guide 4, hint 126,476 1000x502, placed 0,1, unsaved",
                  "save hint: page, guide 5, hint 478,583 75x75, placed 0,1 0,2, unsaved",
                  "saved: page, guide 5, no hint, placed 0,1 0,2",
                  "new slots hint: page, guide 6, hint 195,450 1000x125 box veil, placed 0,1 0,2",
                  "help hint: page, guide 7, hint 35,120 60x60 box, placed 0,1 0,2",
                  "help: page, guide 7, no hint, placed 0,1 0,2",
                  "fight: fight, guide 7, no hint, placed 0,1 0,2",
                  "two minutes: fight, guide 7, no hint, placed 0,1 0,2, won"}));
    ASSERT_FALSE(placements.empty());
    for (std::size_t at = 0, next; (next = placements.find(' ', at)) != std::string::npos;
         at = next + 1) {
        const std::string guid = placements.substr(at, next - at);
        EXPECT_NE(save.find("\"" + guid + "\""), std::string::npos) << guid << " in the store";
    }
}

// The page on screen ("fight" when none is), the popups open, and the location being fought.
std::string Where() {
    const uiMainScreen& main = *uiMainScreen::Current();
    std::string page = "fight";
    for (const auto& [tab, name] :
         {std::pair{eGameTopTable::Skill, "skill"}, std::pair{eGameTopTable::Map, "map"}}) {
        if (main.Page(tab)->activeInHierarchy()) page = name;
    }
    if (FCanvas_MapDetail::InstanceIsActive()) page += " + level details";
    if (FCanvas_MonsterDetail::InstanceIsActive()) page += " + monster details";
    const RunLevelTray& run = MHHookFightSystem::instance()->mProcessMgr->runLevelTray();
    return page + ", " + GuideSight::Progress() + ", at " + std::to_string(run.mSection) + "-" +
           std::to_string(run.mLevel) + " location " + std::to_string(run.mPage + 1);
}

TEST(GuideSession, AtLevelSixTheGuideLeadsFromTheRangeButtonToALocationOfTheMap) {
    app_testing::SessionRun run("GuideLevel6", "guide-level-6");
    run.UseContent("GuideContent");
    run.SeedSave(app_testing::FixtureText("game_screens/GuideLevel6Save.json"));
    std::vector<std::string> marks;
    run.options.onMark = [&](const std::string& mark) { marks.push_back(mark + ": " + Where()); };

    EXPECT_EQ(run.Play(), 0);
    EXPECT_EQ(
        marks,
        (std::vector<std::string>{
            "range hint: skill, guide 8, hint 277,583 75x75 box, at 1-6 location 1",
            "range: skill, guide 8, no hint, at 1-6 location 1",
            "map hint: fight, guide 9, hint 378,43 75x75, at 1-6 location 1",
            "locations hint: map, guide 10, hint 241,540 95x75 box, at 1-6 location 1",
            "monster hint: map + level details, guide 11, hint 270,430 50x50 box, at 1-6 location "
            "1",
            "monster details: map + level details + monster details, guide 11, no hint, at 1-6 "
            "location 1",
            "go-to hint: map + level details, guide 12, hint 355,783 175x150 box, at 1-6 location "
            "1",
            "fight: fight, guide 12, no hint, at 1-6 location 3"}));
}

}  // namespace
