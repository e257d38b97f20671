#pragma once
// A content root (the pack or a scratch root of the test's own rows), a fresh game (PackFixture),
// and a module stand that answers the static stage's lookup with a global data module holding
// the fighting-capacity table and the level rewards, and the current stage's with the affix
// module: what the formulas, the item factory, the drops and the rewards read. The drop pools
// start empty. Call LoadTables() after the root holds the test's rows.

#include <memory>

#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "tests/game_data/support/ModuleStand.h"
#include "tests/game_data/support/PackFixture.h"

namespace game_data_testing {

class EconomyFixture : public PackFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // (Re)reads the fighting-capacity, level reward and affix tables from the current root.
    void LoadTables();

    static GameSave_Common& Common() { return *GameSave_Common::instance(); }
    static GameSave_Bagpack& Bag() { return *GameSave_Bagpack::instance(); }

    ModuleStand modules_;
    std::unique_ptr<MHGlobalData> data_;
    std::unique_ptr<MHAffixUpgrade> affixes_;
};

}  // namespace game_data_testing
