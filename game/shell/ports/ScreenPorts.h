#pragma once
// What the shell asks of the screens: the main screen (the top tab bar and the role, charge, map
// and settings pages under the top UI root), the guide, the popups and the login screen. The
// screens sit below the shell and know nothing of it; the shell reaches them through these
// ports, named for what it asks, so that no screen class is named here. The set in use holds
// one of each:
//
//   ScreenPorts::Current().mMainScreen->OnSelect(eGameTopTable::Fight, false);
//
// The game runs with the adapters that call the screen classes (ScreenAdapters.h); a port whose
// screen is not built yet is a stand-in (ScreenStandIns.h) that writes what it was asked to the
// log and decides nothing on its own. Tests install fakes that answer as the screens would.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/global/eGameTopTable.h"
#include "game/data/save/BagSaveStructs.h"

// The tab bar and the four pages of the main screen.
class MainScreenPort {
public:
    virtual ~MainScreenPort() = default;
    // Finds the tab bar and the pages under the top UI root (null when the scene has none).
    virtual void Bind(engine::GameObject* topUIRoot) = 0;
    // The tab bar's answer to a tab chosen: it plays the tab sound when asked; false when the tab
    // is already the selected one, else it marks the tab selected and gives true.
    virtual bool OnSelect(eGameTopTable tab, bool playSound) = 0;
    // Shows or hides the page of a tab (Role, Skill, Map, Setting), changing it only when it
    // differs.
    virtual void SetPageShown(eGameTopTable page, bool shown) = 0;
    virtual void RoleInit() = 0;
    // Money, bonuses, chips and the item list shown anew.
    virtual void RoleReset() = 0;
    // The charge page opened: its fast-decompose panels closed and the guide's check run.
    virtual void ChargeShow() = 0;
    // The bag lists, the machine editor and the save button's state rebuilt; a drag cancelled.
    virtual void ChargeAllReset() = 0;
    virtual void MapInit() = 0;
    // The map page opened: paged to the saved level, its chunks laid out, the guide's check run.
    virtual void MapReShow() = 0;
    virtual void MapUpdateChunks() = 0;
    virtual void SettingInit() = 0;
};

class GuidePort {
public:
    virtual ~GuidePort() = default;
    // Starts the guide step the saved guide index asks for from the main screen, if any.
    virtual void CheckGuideFromMain() = 0;
    // Hides an open guide popup.
    virtual void CheckAndDestory() = 0;
};

using PortCallback = std::function<void()>;

class PopupsPort {
public:
    virtual ~PopupsPort() = default;
    // The tips popup, shown without a hide callback, with its title and its lines (each followed
    // by a line break).
    virtual void ShowTips(const std::string& title, const std::vector<std::string>& lines) = 0;
    // The top-text popup, shown with `onHide`, then its text: it hides itself after its cycle and
    // calls `onHide` once then.
    virtual void ShowTopInfo(PortCallback onHide, const std::string& text) = 0;
    // The level-speed popup, the same with a star count.
    virtual void ShowTopLevel(PortCallback onHide, int stars) = 0;
    // The weapon popup of a weapon and its bag record (a clicked cell of the running machine);
    // nothing without either.
    virtual void ShowWeaponInfo(LR_WeaponCell* definition, const BagWeaponSaveStruct* record) = 0;
    // The skill popup of a skill, with its bag record or none, opened from `origin` (2: a cell
    // of the running machine); nothing without a definition.
    virtual void ShowSkillInfo(LR_SkillCell* definition, const BagSkillSaveStruct* record,
                               int origin) = 0;
};

class LoginPort {
public:
    virtual ~LoginPort() = default;
    // Shows the login screen and logs in; `endCall` runs once the player may play, never when
    // the login fails or play is refused.
    virtual void StartLogin(PortCallback endCall) = 0;
};

struct ScreenPorts {
    std::unique_ptr<MainScreenPort> mMainScreen;
    std::unique_ptr<GuidePort> mGuide;
    std::unique_ptr<PopupsPort> mPopups;
    std::unique_ptr<LoginPort> mLogin;

    // The set in use; the screens' adapters until Install.
    static ScreenPorts& Current();
    // Puts `ports` in use; a port left empty is the stand-in.
    static void Install(ScreenPorts ports);
    // Back to the stand-ins.
    static void UseStandIns();
    // Back to the screens' adapters.
    static void UseScreens();
};
