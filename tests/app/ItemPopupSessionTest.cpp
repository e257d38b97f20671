// The item popups through a recorded session (tests/fixtures/game_screens/TapCellAndCard.input)
// replayed by the run itself from a fresh data folder: a tap on the running machine's cell of the
// placed weapon opens the weapon popup with that weapon, its close button hides it, and a tap on
// the weapon's bag card opens it again with the same weapon.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/Options.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/screens/charge/FCanvas_WeponInfo.h"
#include "tests/support/ScratchFolder.h"

namespace {

const std::filesystem::path kSession = std::filesystem::path(CF_SOURCE_DIR) / "tests" / "fixtures" /
                                       "game_screens" / "TapCellAndCard.input";

// What the weapon popup shows: "none", "hidden", or "<guid> <name text> <attack>".
std::string Popup() {
    if (FCanvas_WeponInfo::InstanceIsNull()) return "none";
    const FCanvas_WeponInfo& popup = *FCanvas_WeponInfo::Instance();
    if (!popup.gameObject()->activeInHierarchy()) return "hidden";
    return popup.saveData()._Guid + " " + popup.mNameTxt->text() + " " + popup.matksTxt->text();
}

TEST(ItemPopupSession, TheRunningMachinesCellAndTheBagCardOpenTheWeaponPopup) {
    std::string failure;
    auto session = engine::InputSession::Read(kSession, failure);
    ASSERT_TRUE(session) << failure;
    Options options;
    options.headless = true;
    options.fast = true;
    options.seed = 7;
    options.dataDir = testing_support::ScratchFolder("item-popup-session") / "data";
    options.assetsDir = std::filesystem::path(CF_SOURCE_DIR) / "assets";
    options.input = std::make_shared<engine::InputSession>(std::move(*session));
    std::vector<std::string> marks;
    std::string weapon;
    options.onMark = [&](const std::string& mark) {
        if (weapon.empty()) weapon = GameSave_Bagpack::instance()->mListBagWeapon.at(0)._Guid;
        marks.push_back(mark + ": " + Popup());
    };

    EXPECT_EQ(RunGame(options), 0);
    const std::string shown = weapon + " 钢纹剑<color=#E1D442><size=55>+0</size></color> 2";
    EXPECT_EQ(marks, (std::vector<std::string>{"cell tapped: " + shown, "closed: hidden",
                                               "card tapped: " + shown}));
}

}  // namespace
