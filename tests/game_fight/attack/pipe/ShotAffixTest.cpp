// The per-shot affix layers of a pipe on the fight stage: an enchant-active affix picks the skill
// vessel of its slot (t1 to t4 by index, share every vessel of a shared pack, None nothing), its
// layers are the pipe's own and leave with that pipe only, so two overlapping pipes of one tray
// keep each other's layers and the tray's own property layers stay; and the build of a pipe from
// a spent tray.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/save/GameSave_Bagpack.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/machine/ChaGridRunCache.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

class ShotAffixTest : public fight_testing::FightStageFixture {
protected:
    void SetUp() override {
        FightStageFixture::SetUp();
        SetUpHit();
    }
    // The bag record of the weapon cell "W" (guid "W guid"), attack 10, with these affixes.
    static void BagWeapon(std::vector<AffixSaveStruct> affixes) {
        std::vector<BagWeaponSaveStruct>& bag = GameSave_Bagpack::instance()->mListBagWeapon;
        bag.clear();
        BagWeaponSaveStruct weapon;
        weapon._Guid = "W guid";
        weapon._resName = "W";
        weapon._baseAtk = 10.0f;
        weapon._affixs = std::move(affixes);
        bag.push_back(weapon);
    }
    static AffixSaveStruct ActiveCrit(const std::string& slot) {
        return {"affix_active_crit", 0, slot, 0.5f};
    }
    // The weapon cell W on its tray with skill cells S1 and S2 (share counts 1 and 2).
    void Cells() {
        w_ = &Weapon("W");
        s1_ = &Skill("S1");
        s2_ = &Skill("S2");
        Link(*w_, *s1_);
        Link(*s1_, *s2_);
        tray_ = &Tray(*w_);
    }
    std::shared_ptr<AssailantPipe> Shot() { return Build(*w_, {s1_, s2_}, {1, 2}, tray_); }
    float CritDmg(ChaGridBase& cell) { return RunCacheOf(cell).mAssailantDyc.mCritDmgAdd.value(); }

    ChaWeaponGrid* w_ = nullptr;
    ChaSkillGrid* s1_ = nullptr;
    ChaSkillGrid* s2_ = nullptr;
};

struct SlotCase {
    const char* slot;
    float s1;
    float s2;
};

TEST_F(ShotAffixTest, TheSlotPicksTheVessels) {
    const SlotCase cases[] = {
        {"t1", 0.5f, 0.0f},    {"t2", 0.0f, 0.5f},   {"t3", 0.0f, 0.0f},
        {"share", 0.0f, 0.5f}, {"None", 0.0f, 0.0f},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.slot);
        BagWeapon({ActiveCrit(c.slot)});
        Cells();
        const auto pipe = Shot();
        EXPECT_EQ(CritDmg(*s1_), c.s1);
        EXPECT_EQ(CritDmg(*s2_), c.s2);
        mgr_.Clear();
        EXPECT_EQ(CritDmg(*s1_), 0.0f);
        EXPECT_EQ(CritDmg(*s2_), 0.0f);
    }
}

TEST_F(ShotAffixTest, OverlappingPipesOfOneTrayKeepEachOthersLayers) {
    BagWeapon({{"affix_critrate", 0, "None", 0.1f}, ActiveCrit("t1")});
    Cells();
    EXPECT_EQ(tray_->assailantDyc().mCritRateAdd.value(), 0.1f);
    const auto first = Shot();
    const auto second = Shot();
    EXPECT_EQ(CritDmg(*s1_), 1.0f);
    first->End();
    EXPECT_EQ(CritDmg(*s1_), 0.5f);
    EXPECT_EQ(tray_->assailantDyc().mCritRateAdd.value(), 0.1f);
    second->End();
    EXPECT_EQ(CritDmg(*s1_), 0.0f);
    EXPECT_EQ(tray_->assailantDyc().mCritRateAdd.value(), 0.1f);
}

TEST_F(ShotAffixTest, ASpentTrayGivesAPipeWhileAnEnemyLives) {
    BagWeapon({});
    Cells();
    RunCacheOf(*w_).mLRWeaponCell->_ChargeTime = 1.0f;
    RunCacheOf(*w_).mLRWeaponCell->_CoolTime = 1.0f;
    const auto pipe = mgr_.GenerateOneAssailant(*tray_);
    ASSERT_TRUE(pipe);
    EXPECT_EQ(pipe->state(), eAssPipeState::None);
    EXPECT_EQ(mgr_.mPipeList.back(), pipe);
    EXPECT_EQ(pipe->mParentChargeTray, tray_);
    EXPECT_EQ(pipe->mWeaponves->mChaGrid.get(), w_);
    EXPECT_EQ(pipe->mWeaponves->mSigRateAtk, 1.0f);
    // The weapon's attack of the pipe: trunc(10 × (1 + 1)) plus twice 0 per second of added
    // attack (no runner).
    EXPECT_EQ(RunCacheOf(*w_).mWeaponAtkValue, 20);

    mgr_.Init({}, nullptr);  // no board: no enemy alive
    EXPECT_FALSE(mgr_.GenerateOneAssailant(*tray_));
    EXPECT_EQ(mgr_.mPipeList.size(), 1u);
}

}  // namespace
