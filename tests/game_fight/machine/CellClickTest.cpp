// A click on a cell of the fight's machine, through the camera's physics raycaster and the UI
// event system, asks the screens for the item popup of what stands on the cell (the request
// records of CellInfoRequests.h); a cell without run data asks for nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "framework/core/request/Interface.h"
#include "game/fight/machine/CellInfoRequests.h"
#include "tests/game_fight/support/MachineRunFixture.h"

namespace {

using fight_testing::MachineSpec;
using Lines = std::vector<std::string>;

// Stands for the item popups: notes every request.
class RecordingPopups : public IInterfaceObject {
public:
    Lines journal;

    void Weapon(IT_Fight_ShowWeaponInfo& r) {
        // A request may come without a cell or a save. Each missing part is written as "none", so
        // the line still shows that the popup was asked for.
        journal.push_back("weapon " + (r.mLRWeaponCell ? r.mLRWeaponCell->_name : "none") + " " +
                          (r.mWeaponSave ? r.mWeaponSave->_Guid : "none"));
    }
    void Skill(IT_Fight_ShowSkillInfo& r) {
        journal.push_back("skill " + (r.mLRSkillCell ? r.mLRSkillCell->_name : "none") + " " +
                          (r.mSkillSave ? r.mSkillSave->_Guid : "none") + " " +
                          std::to_string(r.mOrigin));
    }
    // Both request kinds go into the same journal, so the order of weapon and skill lines is the
    // order of the requests.
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        methods.Add<&RecordingPopups::Weapon>();
        methods.Add<&RecordingPopups::Skill>();
    }
};

class CellClickTest : public fight_testing::MachineRunFixture {
protected:
    void SetUp() override {
        MachineRunFixture::SetUp();
        // With an orthographic half height of 5, the 960 pixels of height cover 10 units, which
        // makes 96 pixels per world unit, and the 540 of width cover 5.625 units.
        engine::CanvasScreen::SetSize({540, 960});
        engine::Input::Reset();
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        camera_ = eye->AddComponent<engine::Camera>();
        camera_->SetOrthographic(true);
        camera_->SetOrthographicSize(5.0f);
        eye->transform()->SetPosition({0, 0, -10});
        eye->AddComponent<engine::PhysicsRaycaster>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // The script is polled before the event system dispatches, so a frame's scripted press or
        // release is handled in that same frame.
        engine::PlayerLoop::SetHooks({[this] {
                                          script_.Poll();
                                          engine::EventSystem::DispatchInput();
                                      },
                                      nullptr});
        Interface::RegisterInterface(&popups_);
    }
    // The input state and the screen size are static and outlive the fixture. Both are put back
    // here so that the next test starts from the defaults.
    void TearDown() override {
        engine::Input::Reset();
        engine::CanvasScreen::Reset();
        MachineRunFixture::TearDown();
    }

    // Projects the cell's world position to the screen, queues a click there and steps frames
    // until the script has run out. A request raised by the click is in the journal when this
    // returns.
    void Click(const char* cell) {
        const engine::Vector3 at =
            camera_->WorldToScreenPoint(CellNamed<ChaGridRunTime>(cell)->transform()->position());
        script_.Click({at.x, at.y}).Idle();
        while (!script_.finished()) Step();
    }

    engine::Camera* camera_ = nullptr;
    engine::ScriptedInput script_;
    RecordingPopups popups_;
};

TEST_F(CellClickTest, ACellClickAsksForThePopupOfWhatStandsOnIt) {
    const MachineSpec machine{
        "Click",
        1,
        {{"W1", {0, 1}, {"S1"}}, {"W2", {2, 1}, {}}, {"S1", {0, 2}, {}}, {"S2", {2, 2}, {}}}};
    WriteMachine(machine);
    WriteWeapon({"Sword"});
    WriteSkill({"Boom", 1});
    AddWeapon("w1", "Sword");
    AddSkill("s1", "Boom");
    // W2 and S2 stay empty on purpose. An empty skill cell is given the default skill and so has
    // run data, while an empty weapon cell has none.
    Place(machine, {{0, 1, "w1"}, {0, 2, "s1"}});
    MakeRunner().Reset();
    // The machine is built but not started, so the clicks meet cells at rest. W2 comes last and
    // must add no line: four clicks give three entries.
    for (const char* cell : {"W1", "S1", "S2", "W2"}) Click(cell);
    // S2's line has a skill name but "none" for the save, because the default skill does not come
    // from the bag. The number ending a skill line is the request's mOrigin.
    EXPECT_EQ(popups_.journal,
              (Lines{"weapon Sword w1", "skill Boom s1 2", "skill deploy_skill_Defult none 2"}));
}

}  // namespace
