/*
 * Four fakes stand in for the main screen, the guide, the popups and the login, and turn each call
 * into a line of text in one ScreenJournal. They hold that journal by reference, so calls to
 * different ports stay in a single order, and the journal must outlive the installed ports. The
 * popups and the login also store the callbacks they are given, and these run only when a test
 * calls HideTop or LetIn.
 */
#include "tests/game_shell/support/FakeScreens.h"

#include <boost/describe/enum_to_string.hpp>
#include <utility>

namespace shell_testing {
namespace {

// A value without a described enumerator comes out as "?", so an unexpected tab still leaves a
// readable line.
std::string Name(eGameTopTable tab) {
    return boost::describe::enum_to_string(tab, "?");
}

class FakeMainScreen final : public MainScreenPort {
public:
    explicit FakeMainScreen(ScreenJournal& journal) : journal_(journal) {}
    void Bind(engine::GameObject* root) override {
        Note(std::string("bind ") + (root ? root->name() : "nothing"));
    }
    // The request is noted before it is judged, so a refused one leaves its line too: with Fight
    // selected, OnSelect(Fight, true) adds "select Fight sound" and returns false. The selection
    // lives in the journal, so replacing the journal also clears it.
    bool OnSelect(eGameTopTable tab, bool playSound) override {
        Note("select " + Name(tab) + (playSound ? " sound" : ""));
        if (journal_.selected == tab) return false;
        journal_.selected = tab;
        return true;
    }
    void SetPageShown(eGameTopTable page, bool shown) override {
        Note((shown ? "show " : "hide ") + Name(page));
    }
    void RoleInit() override { Note("role Init"); }
    void RoleReset() override { Note("role Reset"); }
    void ChargeShow() override { Note("charge Show"); }
    void ChargeAllReset() override { Note("charge AllReset"); }
    void MapInit() override { Note("map Init"); }
    void MapReShow() override { Note("map reShow"); }
    void MapUpdateChunks() override { Note("map UpdateChunks"); }
    void SettingInit() override { Note("settings Init"); }

private:
    void Note(std::string line) { journal_.lines.push_back(std::move(line)); }
    ScreenJournal& journal_;
};

class FakeGuide final : public GuidePort {
public:
    explicit FakeGuide(ScreenJournal& journal) : journal_(journal) {}
    void CheckGuideFromMain() override { journal_.lines.push_back("guide main"); }
    void CheckAndDestory() override { journal_.lines.push_back("guide close"); }

private:
    ScreenJournal& journal_;
};

class FakePopups final : public PopupsPort {
public:
    explicit FakePopups(ScreenJournal& journal) : journal_(journal) {}
    // Title "A" with lines "x" and "y" gives "tips A: x | y"; without lines it is just "tips A:".
    void ShowTips(const std::string& title, const std::vector<std::string>& lines) override {
        std::string text = "tips " + title + ":";
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? " | " : " ") + lines[i];
        journal_.lines.push_back(text);
    }
    void ShowTopInfo(PortCallback onHide, const std::string& text) override {
        journal_.lines.push_back("top " + text);
        // Queued even when the callback is empty, so that hides keeps one entry for each top popup
        // shown and HideTop drops exactly one.
        journal_.hides.push_back(std::move(onHide));
    }
    void ShowTopLevel(PortCallback onHide, int stars) override {
        journal_.lines.push_back("level " + std::to_string(stars));
        journal_.hides.push_back(std::move(onHide));
    }
    void ShowWeaponInfo(LR_WeaponCell* definition, const BagWeaponSaveStruct* record) override {
        journal_.lines.push_back("weapon " + (definition ? definition->_name : "none") + " " +
                                 (record ? record->_Guid : "none"));
    }
    void ShowSkillInfo(LR_SkillCell* definition, const BagSkillSaveStruct* record,
                       int origin) override {
        journal_.lines.push_back("skill " + (definition ? definition->_name : "none") + " " +
                                 (record ? record->_Guid : "none") + " " + std::to_string(origin));
    }

private:
    ScreenJournal& journal_;
};

class FakeLogin final : public LoginPort {
public:
    explicit FakeLogin(ScreenJournal& journal) : journal_(journal) {}
    void StartLogin(PortCallback endCall) override {
        journal_.lines.push_back("login");
        // A login started again before LetIn replaces the callback held here.
        journal_.loginEnd = std::move(endCall);
    }

private:
    ScreenJournal& journal_;
};

}  // namespace

// Only the lines are emptied; the selected tab and the callbacks held stay as they are.
std::vector<std::string> ScreenJournal::Take() {
    return std::exchange(lines, {});
}

void ScreenJournal::HideTop() {
    if (hides.empty()) return;
    // The callback leaves the queue before it runs, because it may show another popup, and that
    // push could move the vector's elements while one of them is executing.
    PortCallback hide = std::move(hides.front());
    hides.erase(hides.begin());
    if (hide) hide();
}

void ScreenJournal::LetIn() {
    // loginEnd is cleared before the call, so a callback that starts the login again keeps its new
    // end call, and a second LetIn does nothing.
    if (loginEnd) std::exchange(loginEnd, nullptr)();
}

void InstallFakeScreens(ScreenJournal& journal) {
    ScreenPorts ports;
    ports.mMainScreen = std::make_unique<FakeMainScreen>(journal);
    ports.mGuide = std::make_unique<FakeGuide>(journal);
    ports.mPopups = std::make_unique<FakePopups>(journal);
    ports.mLogin = std::make_unique<FakeLogin>(journal);
    ScreenPorts::Install(std::move(ports));
}

}  // namespace shell_testing
