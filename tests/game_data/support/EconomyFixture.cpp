/*
 * Sets two data modules and their tables on top of PackFixture's game, reachable through the
 * module stand, which is registered only after the base set-up has emptied the registry.
 */
#include "tests/game_data/support/EconomyFixture.h"

#include "framework/core/request/Interface.h"

namespace game_data_testing {

void EconomyFixture::SetUp() {
    PackFixture::SetUp();
    data_ = std::make_unique<MHGlobalData>();
    affixes_ = std::make_unique<MHAffixUpgrade>();
    modules_.Static(*data_);
    modules_.Current(*affixes_);
    Interface::RegisterInterface(&modules_);
    LoadTables();
}

void EconomyFixture::TearDown() {
    modules_.Clear();
    // The base tear-down runs while both modules still exist; they are freed after it.
    PackFixture::TearDown();
    affixes_.reset();
    data_.reset();
}

void EconomyFixture::LoadTables() {
    data_->mFightValueMgr = std::make_unique<FightingValueMgr>();
    data_->mFightValueMgr->ResLoad();
    data_->mLevelReward = std::make_unique<LevelRewardMgr>();
    affixes_->Init();
}

}  // namespace game_data_testing
