#pragma once
// A content root (the pack or a scratch root of the test's own rows), a fresh save in a scratch
// preference store, and a static stage stand-in that hands out a global data module holding the
// fighting-capacity table and the level rewards, and a game stage stand-in that hands out the
// affix module: what the formulas, the item factory, the drops and the rewards read. The drop
// pools start empty. Call LoadTables() after the root holds the test's rows.

#include <memory>

#include "framework/core/request/Interface.h"
#include "framework/core/stage/StageRequests.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "tests/game_data/support/PackFixture.h"

namespace game_data_testing {

// Answers the static stage's module lookup with one MHGlobalData, and the current stage's with
// the affix module.
class GlobalDataStand : public IInterfaceObject {
public:
    MHGlobalData mData;
    MHAffixUpgrade mAffixes;

    void GetStatic(ITS_Stage_GetStaticMoudleHandler& r);
    void GetCurrent(IT_Stage_GetMoudleHandler& r);
    void ListInterfaceMethods(InterfaceMethodList& methods) override;
};

class EconomyFixture : public PackFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // (Re)reads the fighting-capacity, level reward and affix tables from the current root.
    void LoadTables();

    static GameSave_Common& Common() { return *GameSave_Common::instance(); }
    static GameSave_Bagpack& Bag() { return *GameSave_Bagpack::instance(); }

    std::unique_ptr<GlobalDataStand> stand_;
};

}  // namespace game_data_testing
