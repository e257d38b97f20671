/*
 * Answers the shell's screen requests with log lines, so the game can run without the screens
 * themselves. Make hands out a fresh set of four ports, and their methods turn the request into
 * text and pass it to Note. The two timed popups also hand their hide callback to HideSoon, since
 * whoever queued the message waits for that call. The login drops its callback, which holds the
 * first-enter stream at that point.
 */
#include "game/shell/ports/ScreenStandIns.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/log/Debug.h"
#include "framework/core/timer/TimeInterface.h"

namespace {

void Note(const std::string& asked) {
    engine::Debug::Log("Screens: " + asked);
}

// A value outside the described enumerators is logged as "?" instead of failing.
std::string TabName(eGameTopTable tab) {
    return boost::describe::enum_to_string(tab, "?");
}

// Puts " | " between lines: {"a", "b"} gives "a | b". The separator depends on the text so far, so
// empty lines at the front leave no mark.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : " | ") + line;
    return text;
}

// Hidden at the next step of the solid timers, whatever the time scale.
void HideSoon(PortCallback onHide) {
    // Calling an empty std::function would throw, so no timer is made for one.
    if (!onHide) return;
    // The callback goes through a timer instead of being called here, so the popup call has
    // returned before the hide is reported, as with a popup that hides later.
    TimeInterface::AddTimer(
        0.0f, [onHide = std::move(onHide)](TimeTick&) { onHide(); }, 1, true);
}

class MainScreenStandIn final : public MainScreenPort {
public:
    void Bind(engine::GameObject* topUIRoot) override {
        Note(std::string("main screen bound to ") + (topUIRoot ? topUIRoot->name() : "nothing"));
    }
    bool OnSelect(eGameTopTable tab, bool playSound) override {
        Note("tab " + TabName(tab) + (playSound ? " selected with sound" : " selected"));
        return true;
    }
    void SetPageShown(eGameTopTable page, bool shown) override {
        Note("page " + TabName(page) + (shown ? " shown" : " hidden"));
    }
    void RoleInit() override { Note("role page Init"); }
    void RoleReset() override { Note("role page Reset"); }
    void ChargeShow() override { Note("charge page Show"); }
    void ChargeAllReset() override { Note("charge page AllReset"); }
    void MapInit() override { Note("map page Init"); }
    void MapReShow() override { Note("map page reShow"); }
    void MapUpdateChunks() override { Note("map page UpdateChunks"); }
    void SettingInit() override { Note("settings page Init"); }
};

class GuideStandIn final : public GuidePort {
public:
    void CheckGuideFromMain() override { Note("guide CheckGuideFromMain"); }
    void CheckAndDestory() override { Note("guide CheckAndDestory"); }
};

class PopupsStandIn final : public PopupsPort {
public:
    void ShowTips(const std::string& title, const std::vector<std::string>& lines) override {
        Note("tips " + title + ": " + Joined(lines));
    }
    void ShowTopInfo(PortCallback onHide, const std::string& text) override {
        Note("top message " + text);
        HideSoon(std::move(onHide));
    }
    void ShowTopLevel(PortCallback onHide, int stars) override {
        Note("level speed " + std::to_string(stars) + " stars");
        HideSoon(std::move(onHide));
    }
    // Either pointer may be null and is then logged as "none"; the line is written in that case
    // too.
    void ShowWeaponInfo(LR_WeaponCell* definition, const BagWeaponSaveStruct* record) override {
        Note("weapon popup " + (definition ? definition->_name : "none") + " " +
             (record ? record->_Guid : "none"));
    }
    void ShowSkillInfo(LR_SkillCell* definition, const BagSkillSaveStruct* record,
                       int origin) override {
        Note("skill popup " + (definition ? definition->_name : "none") + " " +
             (record ? record->_Guid : "none") + " from " + std::to_string(origin));
    }
};

class LoginStandIn final : public LoginPort {
public:
    // The callback is destroyed unused, so LS_FirstEnterGame::StartToGO does not run from here and
    // the fight is not started.
    void StartLogin(PortCallback /*endCall*/) override {
        Note("login asked; the game waits at the login screen");
    }
};

}  // namespace

// All four ports are filled, since ScreenPorts::Install takes its replacements for empty ports
// from this set.
ScreenPorts ScreenStandIns::Make() {
    ScreenPorts ports;
    ports.mMainScreen = std::make_unique<MainScreenStandIn>();
    ports.mGuide = std::make_unique<GuideStandIn>();
    ports.mPopups = std::make_unique<PopupsStandIn>();
    ports.mLogin = std::make_unique<LoginStandIn>();
    return ports;
}
