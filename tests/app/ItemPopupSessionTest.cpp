// The item popups through a recorded session (tests/fixtures/game_screens/TapCellAndCard.input)
// replayed by the run itself from a fresh data folder: a tap on the running machine's cell of the
// placed weapon opens the weapon popup with that weapon, its close button hides it, and a tap on
// the weapon's bag card opens it again with the same weapon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/save/GameSave_Bagpack.h"
#include "game/screens/charge/FCanvas_WeponInfo.h"
#include "tests/app/support/SessionRun.h"

namespace {

// What the weapon popup shows: "none", "hidden", or "<guid> <name text> <attack>".
std::string Popup() {
    if (FCanvas_WeponInfo::InstanceIsNull()) return "none";
    const FCanvas_WeponInfo& popup = *FCanvas_WeponInfo::Instance();
    if (!popup.gameObject()->activeInHierarchy()) return "hidden";
    return popup.saveData()._Guid + " " + popup.mNameTxt->text() + " " + popup.matksTxt->text();
}

TEST(ItemPopupSession, TheRunningMachinesCellAndTheBagCardOpenTheWeaponPopup) {
    app_testing::SessionRun run("TapCellAndCard", "item-popup-session");
    std::vector<std::string> marks;
    std::string weapon;
    run.options.onMark = [&](const std::string& mark) {
        if (weapon.empty()) weapon = GameSave_Bagpack::instance()->mListBagWeapon.at(0)._Guid;
        marks.push_back(mark + ": " + Popup());
    };

    EXPECT_EQ(run.Play(), 0);
    const std::string shown = weapon + " 钢纹剑<color=#E1D442><size=55>+0</size></color> 2";
    EXPECT_EQ(marks, (std::vector<std::string>{"cell tapped: " + shown, "closed: hidden",
                                               "card tapped: " + shown}));
}

}  // namespace
