// The new player's road as a recorded session (tests/fixtures/game_screens/NewPlayerRoad.input)
// replayed by the run itself from a fresh data folder: at its marks the skill page is open, the
// starting weapon and skill stand on the machine, the formation is saved, the fight is back on
// screen, and two minutes of game time later at least one board is won with the placements and
// the money in the stored save.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Options.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/screens/charge/uiPageCharge.h"
#include "tests/support/ScratchFolder.h"

namespace {

const std::filesystem::path kRoad = std::filesystem::path(CF_SOURCE_DIR) / "tests" / "fixtures" /
                                    "game_screens" / "NewPlayerRoad.input";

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

std::string Seen() {
    const uiPageCharge* page = uiPageCharge::Current();
    const bool open = page && page->gameObject()->activeInHierarchy();
    const hookFightSysProcess& fight = *MHHookFightSystem::instance()->mProcessMgr;
    return std::string(open ? "page" : "fight") + ", placed " + Placed() +
           (MHChargeSystem::instance()->mEidtor->CheckEquipIsDif() ? ", unsaved" : "") +
           (fight.boardsWon() > 0 ? ", won" : "");
}

TEST(NewPlayerRoadSession, FromTheSkillTabToAWonBoard) {
    std::string failure;
    auto session = engine::InputSession::Read(kRoad, failure);
    ASSERT_TRUE(session) << failure;
    Options options;
    options.headless = true;
    options.fast = true;
    options.seed = 7;
    options.dataDir = testing_support::ScratchFolder("new-player-road") / "data";
    options.assetsDir = std::filesystem::path(CF_SOURCE_DIR) / "assets";
    options.input = std::make_shared<engine::InputSession>(std::move(*session));
    std::vector<std::string> marks;
    std::string save;
    std::string placements;  // the saved current page's guids
    std::int64_t money = 0;
    options.onMark = [&](const std::string& mark) {
        marks.push_back(mark + ": " + Seen());
        if (mark == "two minutes") {
            save = engine::PlayerPrefs::GetString(GameSC_GameSave::kSaveName);
            money = GameSave_Common::instance()->GetMoney();
            ChargeDeploySingle& layout =
                *MHChargeSystem::instance()->mSaveHandler->GetCurrentDeploy();
            for (const ChargeDeployGrid& grid : layout.GetCurentSubPage()->mCDGridList) {
                placements += grid.mConnectionValue + " ";
            }
        }
    };

    EXPECT_EQ(RunGame(options), 0);
    EXPECT_EQ(marks,
              (std::vector<std::string>{
                  "skill page: page, placed none", "weapon placed: page, placed 0,1, unsaved",
                  "skill placed: page, placed 0,1 0,2, unsaved", "saved: page, placed 0,1 0,2",
                  "fight: fight, placed 0,1 0,2", "two minutes: fight, placed 0,1 0,2, won"}));
    EXPECT_GT(money, 0);
    ASSERT_FALSE(placements.empty());
    for (std::size_t at = 0, next; (next = placements.find(' ', at)) != std::string::npos;
         at = next + 1) {
        const std::string guid = placements.substr(at, next - at);
        EXPECT_NE(save.find("\"" + guid + "\""), std::string::npos) << guid << " in the store";
    }
}

}  // namespace
