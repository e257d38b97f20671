#pragma once
// The economy fixture (a content root, a fresh save, the global data and affix modules) plus
// what the fight's machine reads: the charge module (made by MakeChargeSystem once the test's
// save holds its layouts), a sound manager on recorded audio events, and the render layer the
// weapon models lie on. Content is written into an empty scratch root with the helpers of
// MachineFixture.h, or the pack is used as it is.

#include <memory>
#include <string>
#include <vector>

#include "framework/core/request/Interface.h"
#include "framework/core/stage/StageRequests.h"
#include "game/fight/layout/MHChargeSystem.h"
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
    static constexpr int kFightLayer = 10;

    void SetUp() override;
    void TearDown() override;

    // The charge module over the save as it is now, registered as the stage's would be.
    MHChargeSystem& MakeChargeSystem();
    // The audio events played since the last call, "start <path>" lines only.
    std::vector<std::string> TakeSounds();
    // The affix module again, over the current root's affix table.
    void ReloadAffixes() { stand_->mAffixes.Init(); }

    std::unique_ptr<ChargeStand> charge_;
    platform::RecordingAudioEvents* audio_ = nullptr;
};

}  // namespace game_fight_testing
