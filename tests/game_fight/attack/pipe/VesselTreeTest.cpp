// The vessel tree of a pipe along the machine's link lines: nearest attacking children looking
// through assists and empty skills, nearest non-assist parents, cells without a vessel ending
// the walks, a cyclic layout walked once with one line; and the chain it drives, with one
// append group per origin run.

#include <gtest/gtest.h>

#include "game/data/formula/GameTool_Vals.h"
#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAppendGroup.h"
#include "game/fight/attack/run/AssailantAtkRun.h"
#include "tests/game_fight/support/FightStageFixture.h"

namespace {

using fight_testing::HeldRule;

class VesselTreeTest : public fight_testing::FightStageFixture {};

TEST_F(VesselTreeTest, AnAssistBetweenWeaponAndSkillIsLookedThrough) {
    ChaWeaponGrid& w = Weapon("W");
    ChaSkillGrid& assist = Skill("A", eAbilityConfigType::Assist);
    ChaSkillGrid& s = Skill("S");
    Link(w, assist);
    Link(assist, s);
    const auto pipe = Build(w, {&assist, &s});

    const auto weapon = VesselOf(*pipe, w);
    const auto a = VesselOf(*pipe, assist);
    const auto skill = VesselOf(*pipe, s);
    EXPECT_EQ(Names(weapon->mNextAtkVessel), "S");
    EXPECT_EQ(Names(weapon->mNextVessel), "A");
    EXPECT_EQ(Names(skill->mAtkParnetvessel), "W");
    EXPECT_EQ(Names(skill->mParnetvessel), "A");
    EXPECT_EQ(Names(a->mNextAtkVessel), "S");
    EXPECT_EQ(Names(a->mAtkParnetvessel), "W");
    EXPECT_EQ(hooks_, (std::vector<std::string>{"begin W", "begin A", "begin S"}));
}

TEST_F(VesselTreeTest, SkillsChainOneAfterAnotherAndUnpipedCellsEndTheWalk) {
    ChaWeaponGrid& w = Weapon("W");
    ChaSkillGrid& a = Skill("SA");
    ChaSkillGrid& b = Skill("SB");
    ChaSkillGrid& off = Skill("Off");  // not activated by this charge: no vessel
    ChaSkillGrid& beyond = Skill("Beyond");
    Link(w, a);
    Link(a, b);
    Link(w, off);
    Link(off, beyond);
    const auto pipe = Build(w, {&a, &b, &beyond});

    EXPECT_EQ(Names(VesselOf(*pipe, w)->mNextAtkVessel), "SA");
    EXPECT_EQ(Names(VesselOf(*pipe, a)->mNextAtkVessel), "SB");
    EXPECT_EQ(Names(VesselOf(*pipe, b)->mAtkParnetvessel), "SA");
    EXPECT_EQ(Names(VesselOf(*pipe, beyond)->mAtkParnetvessel), "");
    EXPECT_TRUE(Assailantvessel::FindNexNodeAtkLink(*VesselOf(*pipe, w), *VesselOf(*pipe, b)));
    EXPECT_FALSE(
        Assailantvessel::FindNexNodeAtkLink(*VesselOf(*pipe, w), *VesselOf(*pipe, beyond)));
}

TEST_F(VesselTreeTest, TheParentWalkLooksThroughAssistsOnlyAndTheChildWalkThroughAllButSkills) {
    ChaWeaponGrid& w = Weapon("W");
    ChaSkillGrid& none = Skill("N", eAbilityConfigType::None);  // an empty skill cell
    ChaSkillGrid& s = Skill("S");
    Link(w, none);
    Link(none, s);
    const auto pipe = Build(w, {&none, &s});
    EXPECT_EQ(Names(VesselOf(*pipe, w)->mNextAtkVessel), "S");
    EXPECT_EQ(Names(VesselOf(*pipe, s)->mAtkParnetvessel), "N");
}

TEST_F(VesselTreeTest, ACyclicLayoutIsWalkedOnceWithOneLine) {
    ChaWeaponGrid& w = Weapon("W");
    ChaSkillGrid& a = Skill("A", eAbilityConfigType::Assist);
    ChaSkillGrid& b = Skill("B", eAbilityConfigType::Assist);
    ChaSkillGrid& s = Skill("S");
    Link(w, a);
    Link(a, b);
    Link(b, a);
    Link(b, s);
    const auto pipe = Build(w, {&a, &b, &s});
    EXPECT_EQ(Names(VesselOf(*pipe, w)->mNextAtkVessel), "S");
    EXPECT_EQ(Names(VesselOf(*pipe, s)->mAtkParnetvessel), "W");
    EXPECT_TRUE(Assailantvessel::FindNexNodeAtkLink(*VesselOf(*pipe, w), *VesselOf(*pipe, s)));
    EXPECT_EQ(log_.errors(), (std::vector<std::string>{
                                 "AssailantPipe: the link lines of A form a cycle; the walk stops "
                                 "there"}));
}

TEST_F(VesselTreeTest, EachOriginRunMakesItsOwnAppendGroupAndFilesItsRuns) {
    ChaWeaponGrid& w = Weapon("W");
    ChaSkillGrid& s = Skill("S");
    Link(w, s);
    const auto pipe = Build(w, {&s});
    const auto weapon = VesselOf(*pipe, w);
    const auto skill = VesselOf(*pipe, s);
    // Three weapon hits, each chaining: three triggers of S, three groups rooted at the hits.
    std::vector<std::shared_ptr<AssailantAtkRun>> hits;
    for (int i = 0; i < 3; ++i) {
        hits.push_back(GameTool_Vals::PackAssailantAtkRun(weapon, std::make_shared<HeldRule>(),
                                                          nullptr, nullptr));
    }
    for (const auto& hit : hits) weapon->TriggerNextAtkerNode(hit);
    ASSERT_EQ(skill->mAppendList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(skill->mAppendList[i]->IsRootedAt(hits[i]));
        EXPECT_EQ(skill->mAppendList[i]->mIndex, 0);
    }
    // Runs filed with an origin go into that origin's group; the skill's hook sees each index.
    const auto second =
        GameTool_Vals::PackAssailantAtkRun(skill, std::make_shared<HeldRule>(), nullptr, hits[1]);
    const auto first =
        GameTool_Vals::PackAssailantAtkRun(skill, std::make_shared<HeldRule>(), nullptr, hits[0]);
    EXPECT_EQ(skill->GetAppendGroup(hits[1])->mChilds,
              (std::vector<std::shared_ptr<AssailantAtkRun>>{second}));
    EXPECT_EQ(skill->GetAppendGroup(hits[0])->mChilds,
              (std::vector<std::shared_ptr<AssailantAtkRun>>{first}));
    EXPECT_EQ(second->mAppendGroupIndex, 0);
    EXPECT_EQ(first->mAppendGroupIndex, 1);
    EXPECT_EQ(hits[1]->mTriggerbulletList.size(), 1u);
    EXPECT_EQ(hooks_,
              (std::vector<std::string>{"begin W", "begin S", "once S from W", "once S from W",
                                        "once S from W", "atk S #0", "atk S #1"}));
    // The weapon's own runs went into its one group rooted at none, numbered 1.
    ASSERT_EQ(weapon->mAppendList.size(), 1u);
    EXPECT_EQ(weapon->mAppendList[0]->mIndex, 1);
    EXPECT_EQ(weapon->mAppendList[0]->mChilds.size(), 3u);
    EXPECT_EQ(pipe->mHitCounter->value(), 5);
}

}  // namespace
