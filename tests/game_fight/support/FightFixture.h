#pragma once
// The economy fixture (a content root, a fresh save, the global data and affix modules) plus
// what the fight's machine reads: the charge module (made by MakeChargeSystem once the test's
// save holds its layouts), a sound manager on recorded audio events, bag records and a selected
// layout, and a machine runner on a scene object whose attack requests are answered by a script.
// The root is the pack unless a test changes it (MachineRunFixture.h writes fixture content into an
// empty one).
//
//   AddWeapon("w1", "deploy_weapon_steelgrain");
//   Place("BaseEnchantMachine", 1, {{0, 1, "w1"}});
//   FightChargeModelRun& runner = MakeRunner();
//   runner.Reset();
//
// Fire script: each request takes the front of fireAnswers_ (true when it is empty) and is
// written into fired_ with the tray's weapon cell and, for each activated skill cell, its name
// and the pack's share count: "Weapon_0_1: S1x1 S2x2".

#include <memory>
#include <string>
#include <vector>

#include "framework/core/request/Interface.h"
#include "framework/core/stage/StageRequests.h"
#include "game/fight/machine/FightChargeModelRun.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "platform/audio/RecordingAudioEvents.h"
#include "tests/game_data/support/EconomyFixture.h"

namespace game_fight_testing {

// Answers the current stage's module lookups for the charge and affix modules.
class ChargeStand : public IInterfaceObject {
public:
    MHAffixUpgrade* mAffixes = nullptr;
    std::unique_ptr<MHChargeSystem> mCharge;

    void GetCurrent(IT_Stage_GetMoudleHandler& r);
    void ListInterfaceMethods(InterfaceMethodList& methods) override;
};

class FightFixture : public game_data_testing::EconomyFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The charge module over the save as it is now, registered as the stage's would be.
    MHChargeSystem& MakeChargeSystem();
    // The audio events played since the last call, "start <path>" lines only.
    std::vector<std::string> TakeSounds();
    // The affix module again, over the current root's affix table.
    void ReloadAffixes() { stand_->mAffixes.Init(); }

    // Bag records; the returned record is valid until the bag's list changes.
    BagWeaponSaveStruct& AddWeapon(const std::string& guid, const std::string& resName,
                                   std::vector<AffixSaveStruct> affixes = {});
    void AddSkill(const std::string& guid, const std::string& resName, int exEnergy = 0,
                  float exAtk = 0.0f);
    // The machine becomes the selected one, its layout's current page holding the placements.
    void Place(const std::string& machine, int level, std::vector<ChargeDeployGrid> placements);

    // The charge module over the save, then a runner whose machine root is a child of its own.
    FightChargeModelRun& MakeRunner();
    // The runner's cell of that object name, or null.
    template <typename Cell>
    Cell* CellNamed(const std::string& name) const {
        ChargeMachineRes* machine = runner_ ? runner_->chargeMachineRes() : nullptr;
        if (!machine) return nullptr;
        for (Cell* cell : machine->gameObject()->GetComponentsInChildren<Cell>(true)) {
            if (cell->gameObject()->name() == name) return cell;
        }
        return nullptr;
    }

    std::unique_ptr<ChargeStand> charge_;
    platform::RecordingAudioEvents* audio_ = nullptr;
    std::vector<bool> fireAnswers_;
    std::vector<std::string> fired_;
    FightChargeModelRun* runner_ = nullptr;

private:
    bool Fire(AssaultChargeTray& tray);
};

}  // namespace game_fight_testing
