#include "tests/game_data/support/EconomyFixture.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeOf.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/save/GameSaveMgr.h"
#include "tests/support/ScratchFolder.h"

namespace game_data_testing {

void GlobalDataStand::GetStatic(ITS_Stage_GetStaticMoudleHandler& r) {
    if (r.mWantedType == &engine::TypeOf<MHGlobalData>()) r.mInterface = &mData;
}

void GlobalDataStand::GetCurrent(IT_Stage_GetMoudleHandler& r) {
    if (r.mWantedType == &engine::TypeOf<MHAffixUpgrade>()) r.mInterface = &mAffixes;
}

void GlobalDataStand::ListInterfaceMethods(InterfaceMethodList& methods) {
    methods.AddGeneric<&GlobalDataStand::GetStatic>();
    methods.AddGeneric<&GlobalDataStand::GetCurrent>();
}

void EconomyFixture::SetUp() {
    PackFixture::SetUp();
    Interface::Clear();
    GameSaveMgr::ReleaseInstance();
    ASSERT_TRUE(engine::PlayerPrefs::Open(testing_support::ScratchFolder("economy_prefs") /
                                          "prefs.sqlite"));
    GameTool_DropOut::Reset();
    stand_ = std::make_unique<GlobalDataStand>();
    Interface::RegisterInterface(stand_.get());
    LoadTables();
}

void EconomyFixture::TearDown() {
    GameSaveMgr::ReleaseInstance();
    GameTool_DropOut::Reset();
    stand_.reset();
    Interface::Clear();
    engine::PlayerPrefs::Close();
    PackFixture::TearDown();
}

void EconomyFixture::LoadTables() {
    stand_->mData.mFightValueMgr = std::make_unique<FightingValueMgr>();
    stand_->mData.mFightValueMgr->ResLoad();
    stand_->mData.mLevelReward = std::make_unique<LevelRewardMgr>();
    stand_->mAffixes.Init();
}

}  // namespace game_data_testing
