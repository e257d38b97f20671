// The bag lists of the skill page over fixture bags: the content widths, the card order, the up
// marks, the new marks (cleared with one save), the recommended cards by level, and records whose
// definition is missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/screens/charge/GuideRecommend.h"
#include "tests/game_screens/charge/ChargePageFixture.h"

namespace screens_testing {
namespace {

// Each test fills the bag, redraws the page with AllReset or Layout, and then reads the card
// objects. A record added without a redraw has no card yet.
class BagListTest : public ChargePageFixture {
protected:
    // The bags start empty, so the sizes and orders expected below come from the records a test
    // adds itself.
    void SetUp() override {
        ChargePageFixture::SetUp();
        Bag().mListBagWeapon.clear();
        Bag().mListBagSkill.clear();
    }

    static uiBagWeaponMgr& Weapons() { return *Page().mBagPackWeaponRoot; }
    static uiBagSkillMgr& Skills() { return *Page().mBagPackSkillRoot; }
    // Works for both lists because each names its scroll view mScrollRect; the width is the x of
    // the content's sizeDelta.
    template <typename List>
    static float Width(List& list) {
        return list.mScrollRect->content()->sizeDelta().x;
    }
    // The guids of the shown cards in display order (their order under the content).
    template <typename Card>
    static std::vector<std::string> Shown(engine::RectTransform* content) {
        std::vector<std::string> guids;
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* child = content->GetChild(i)->gameObject();
            // Inactive children are not on screen, so they must not count in the order.
            if (!child->activeSelf()) continue;
            // Children without the card component are passed over, so other objects under the
            // content do no harm.
            if (const Card* card = child->GetComponent<Card>()) {
                guids.push_back(card->saveData()._Guid);
            }
        }
        return guids;
    }
    // Returns a reference and so has no way to report an unknown guid; it records the failure and
    // aborts instead of going on. The card is searched anew at each call, which keeps the result
    // right after a redraw.
    static uiBagPack_weaponProto& WeaponCard(const std::string& guid) {
        for (const auto& card : Weapons().weapons()) {
            if (card->saveData()._Guid == guid) return *card;
        }
        ADD_FAILURE() << "no card " << guid;
        std::abort();
    }
    static uiBagPack_SkillProto& SkillCard(const std::string& guid) {
        for (const auto& card : Skills().skills()) {
            if (card->saveData()._Guid == guid) return *card;
        }
        ADD_FAILURE() << "no card " << guid;
        std::abort();
    }
};

// (n ÷ 2) × 216 + 216 for weapons, (n ÷ 3) × 216 + 216 for skills: five weapons take three
// columns (648), as the formula gives.
TEST_F(BagListTest, ContentWidthsFollowTheColumns) {
    struct Case {
        int weapons;
        int skills;
        float weaponWidth;
        float skillWidth;
    };
    // The divisions drop the remainder. Five skills give 5 / 3 = 1, so 216 + 216 = 432, and six
    // give 2 × 216 + 216 = 648. Two weapons already take 1 × 216 + 216 = 432, and an empty bag
    // keeps one column of 216.
    for (const Case& c : {Case{0, 0, 216, 216}, Case{2, 5, 432, 432}, Case{5, 6, 648, 648}}) {
        SCOPED_TRACE(testing::Message() << c.weapons << " weapons, " << c.skills << " skills");
        // Emptied in every round, otherwise the records of the case before would add to the
        // counts.
        Bag().mListBagWeapon.clear();
        Bag().mListBagSkill.clear();
        for (int i = 0; i < c.weapons; ++i) AddWeapon("w" + std::to_string(i));
        for (int i = 0; i < c.skills; ++i) AddSkill("s" + std::to_string(i));
        Page().AllReset();
        EXPECT_EQ(Weapons().weapons().size(), static_cast<std::size_t>(c.weapons));
        EXPECT_EQ(Skills().skills().size(), static_cast<std::size_t>(c.skills));
        EXPECT_EQ(Width(Weapons()), c.weaponWidth);
        EXPECT_EQ(Width(Skills()), c.skillWidth);
    }
}

// Equipped weapons first (the one of the last working cell in front), then quality and compare
// attack, both descending.
TEST_F(BagListTest, WeaponCardsAreOrderedEquippedThenByQualityAndAttack) {
    // The records are added out of order, so a list that kept the bag's order would fail.
    AddWeapon("q0weak", 0, 1.0f);
    AddWeapon("q2", 2, 1.0f);
    AddWeapon("q0strong", 0, 9.0f);
    AddWeapon("onFirst", 0, 2.0f);
    AddWeapon("onSecond", 1, 2.0f);
    // onSecond sits in the cell with x 1 and onFirst in the one with x 0, so onSecond leads. Both
    // come before q2 although their quality is lower.
    Layout({{{0, 1}, "onFirst"}, {{1, 1}, "onSecond"}});
    EXPECT_EQ(Shown<uiBagPack_weaponProto>(Weapons().mContentRoot.get()),
              (std::vector<std::string>{"onSecond", "onFirst", "q2", "q0strong", "q0weak"}));
    EXPECT_TRUE(WeaponCard("onFirst").isEquip());
    EXPECT_FALSE(WeaponCard("q2").isEquip());
    EXPECT_TRUE(Weapons().isEquiped(WeaponCard("onSecond").saveData()));
}

TEST_F(BagListTest, SkillCardsAreOrderedBySortValueThenExtraAttack) {
    // The kinds alternate and each weak card precedes its strong one, so both sort keys have to
    // move cards.
    AddSkill("plainWeak", kPlain, 0, 1.0f);
    AddSkill("thumpWeak", kThump, 0, 1.0f);
    AddSkill("thumpStrong", kThump, 0, 5.0f);
    AddSkill("plainStrong", kPlain, 0, 5.0f);
    Page().AllReset();
    const std::vector<std::string> shown = Shown<uiBagPack_SkillProto>(Skills().mContentRoot.get());
    // The sort values are read from the pack's definitions, so the test holds whichever kind ranks
    // higher.
    const int plainSort = SkillCard("plainWeak").lrData()->_sortValue;
    const int thumpSort = SkillCard("thumpWeak").lrData()->_sortValue;
    // With equal values the extra attack alone would decide, and the two groups expected below
    // would mix.
    ASSERT_NE(plainSort, thumpSort);
    // The kind with the greater sort value comes first, and within a kind extra attack 5 stands
    // before 1.
    const std::vector<std::string> high =
        plainSort > thumpSort ? std::vector<std::string>{"plainStrong", "plainWeak"}
                              : std::vector<std::string>{"thumpStrong", "thumpWeak"};
    const std::vector<std::string> low = plainSort > thumpSort
                                             ? std::vector<std::string>{"thumpStrong", "thumpWeak"}
                                             : std::vector<std::string>{"plainStrong", "plainWeak"};
    std::vector<std::string> expected = high;
    expected.insert(expected.end(), low.begin(), low.end());
    EXPECT_EQ(shown, expected);
}

TEST_F(BagListTest, UpMarksCompareWithTheEquippedItems) {
    AddWeapon("weak", 0, 1.0f);
    AddWeapon("mid", 0, 5.0f);
    AddWeapon("strong", 0, 9.0f);
    Page().AllReset();
    for (const char* guid : {"weak", "mid", "strong"}) {
        // Without an equipped weapon there is nothing to compare with, so even the strongest card
        // has no mark.
        EXPECT_FALSE(WeaponCard(guid).mUpmark->activeSelf()) << guid << ", nothing equipped";
    }
    // The equipped attack is 5: weak with 1 stays unmarked and strong with 9 gets the mark.
    Layout({{{0, 1}, "mid"}});
    EXPECT_FALSE(WeaponCard("weak").mUpmark->activeSelf());
    EXPECT_FALSE(WeaponCard("mid").mUpmark->activeSelf()) << "equipped";
    EXPECT_TRUE(WeaponCard("strong").mUpmark->activeSelf());

    // Skill attacks are compared as whole numbers with the fraction cut off. 10.9 counts as 10 and
    // does not beat 10.2, while 11.0 does. Rounding would turn 10.9 into 11 and wrongly mark it.
    AddSkill("on", kThump, 0, 10.2f);
    AddSkill("same", kThump, 0, 10.9f);
    AddSkill("better", kThump, 0, 11.0f);
    // Far stronger than the equipped skill but of another kind, which must keep it out of the
    // comparison.
    AddSkill("otherKind", kPlain, 0, 50.0f);
    Layout({{{0, 2}, "on"}});
    EXPECT_FALSE(SkillCard("same").mUpMark->activeSelf()) << "10 against 10";
    EXPECT_TRUE(SkillCard("better").mUpMark->activeSelf());
    EXPECT_FALSE(SkillCard("otherKind").mUpMark->activeSelf()) << "another name";
    EXPECT_FALSE(SkillCard("on").mUpMark->activeSelf());
}

TEST_F(BagListTest, AClickClearsTheNewFlagWithOneSave) {
    // The flags are set through the returned references to the bag's own records, before the
    // redraw that reads them.
    AddWeapon("fresh")._isNew = true;
    AddSkill("freshSkill")._isNew = true;
    Page().AllReset();
    EXPECT_TRUE(WeaponCard("fresh").mNewMark->activeSelf());
    // Saves are counted from here, so those made while the page was set up do not matter.
    const int before = saves();
    WeaponCard("fresh").BtnClickHandler();
    EXPECT_FALSE(Bag().GetBagWeaponSaveFormGuid("fresh")->_isNew);
    EXPECT_FALSE(WeaponCard("fresh").mNewMark->activeSelf());
    EXPECT_EQ(saves(), before + 1);
    WeaponCard("fresh").BtnClickHandler();
    EXPECT_EQ(saves(), before + 1) << "a second click writes nothing";
    // The tab marks are separate: the last new weapon is gone, so its mark goes out, while
    // freshSkill keeps the skill mark on until it is clicked too.
    EXPECT_TRUE(Page().mSkillNewMark->activeSelf()) << "a skill is still new";
    EXPECT_FALSE(Page().mWeaponNewMark->activeSelf());
    SkillCard("freshSkill").BtnClickHandler();
    EXPECT_EQ(saves(), before + 2);
    EXPECT_FALSE(Page().mSkillNewMark->activeSelf());
}

TEST_F(BagListTest, TheGuideRecommendsNamedCardsAtItsLevels) {
    struct Case {
        int level;
        std::vector<std::string> weapons;
        std::vector<std::string> skills;
    };
    // The lists hold the names from all cases plus kSword and kPlain, which no level here
    // recommends. Level 7 is the case in which nothing is recommended.
    const std::vector<std::string> allWeapons{"deploy_weapon_barbspear2", "deploy_weapon_breakage2",
                                              "deploy_weapon_barbspear3", "deploy_weapon_breakage3",
                                              kSword};
    const std::vector<std::string> allSkills{"deploy_enchan_dartsvh", "deploy_enchan_thump2hits",
                                             "deploy_enchan_darkeye", "deploy_skill_higharmor",
                                             "deploy_skill_weakfire", "deploy_skill_weaklight",
                                             "deploy_skill_weakice",  kPlain};
    const std::vector<Case> cases{
        {5,
         {"deploy_weapon_barbspear2", "deploy_weapon_breakage2"},
         {"deploy_enchan_dartsvh", "deploy_enchan_thump2hits"}},
        {6, {"deploy_weapon_barbspear3", "deploy_weapon_breakage3"}, {}},
        {10, {}, {"deploy_enchan_darkeye"}},
        {12, {}, {"deploy_skill_higharmor"}},
        {16, {}, {"deploy_skill_weakfire", "deploy_skill_weaklight", "deploy_skill_weakice"}},
        {7, {}, {}},
    };
    for (const Case& c : cases) {
        Common().mLevelSave.mLevel = c.level;
        for (const std::string& name : allWeapons) {
            // The definition is known by its object's name alone here: the cell component is fresh
            // and the record is default-made, so neither can tip the result.
            engine::GameObject* object = engine::GameObject::Create(name);
            const bool recommended = GuideRecommend::isRecommendWeapon(
                *object->AddComponent<LR_WeaponCell>(), BagWeaponSaveStruct{});
            // Every name is tried at every level, so a name recommended at a wrong level fails as
            // well. For example, barbspear2 must be true at 5 and false at 6.
            EXPECT_EQ(recommended,
                      std::find(c.weapons.begin(), c.weapons.end(), name) != c.weapons.end())
                << "level " << c.level << " " << name;
            // Destroyed at once, so the objects of the many rounds do not pile up in the scene.
            engine::Object::DestroyImmediate(object);
        }
        for (const std::string& name : allSkills) {
            engine::GameObject* object = engine::GameObject::Create(name);
            const bool recommended = GuideRecommend::isRecommendSkill(
                *object->AddComponent<LR_SkillCell>(), BagSkillSaveStruct{});
            EXPECT_EQ(recommended,
                      std::find(c.skills.begin(), c.skills.end(), name) != c.skills.end())
                << "level " << c.level << " " << name;
            engine::Object::DestroyImmediate(object);
        }
    }
}

TEST_F(BagListTest, ARecommendedCardShowsTheAnimatedMark) {
    // kThump is among the skills recommended at level 5, and the record is not flagged new here.
    // The mark therefore comes from the recommendation, shown by the animated root in place of the
    // text.
    Common().mLevelSave.mLevel = 5;
    AddSkill("thump", kThump);
    Page().AllReset();
    EXPECT_TRUE(SkillCard("thump").mNewMark->activeSelf());
    EXPECT_TRUE(SkillCard("thump").mNewAnimationRoot->activeSelf());
    EXPECT_FALSE(SkillCard("thump").mNewTextRoot->activeSelf());
}

// A weapon record without definition stays in the bag without a card; a skill record without
// one leaves the bag. A hostile name is refused by the resource paths and is just as missing.
TEST_F(BagListTest, RecordsWithoutDefinitionGetNoCard) {
    // One good record of each sort stands beside the broken ones, to show that a failed lookup
    // does not stop the rest of the list.
    AddWeapon("kept");
    AddWeapon("lost")._resName = "deploy_weapon_gone";
    AddWeapon("hostile")._resName = "../../../etc/passwd";
    AddSkill("lostSkill", "deploy_skill_gone");
    AddSkill("keptSkill");
    // Cleared right before the redraw, so the lines searched below were logged by it.
    log_.clear();
    Page().AllReset();
    ASSERT_EQ(Weapons().weapons().size(), 1u);
    EXPECT_EQ(Weapons().weapons()[0]->saveData()._Guid, "kept");
    EXPECT_EQ(Bag().mListBagWeapon.size(), 3u) << "weapon records stay";
    EXPECT_EQ(Skills().skills().size(), 1u);
    EXPECT_EQ(Bag().GetBagSkillSaveFormRes("lostSkill"), nullptr);
    EXPECT_NE(Bag().GetBagSkillSaveFormRes("keptSkill"), nullptr);
    // Each expected line is searched for, so their order and further errors do not matter.
    const std::vector<std::string> errors = log_.errors();
    for (const std::string& line :
         {std::string("uiBagWeaponMgr: no weapon definition \"deploy_weapon_gone\" for the bag "
                      "weapon lost"),
          std::string("uiBagWeaponMgr: no weapon definition \"../../../etc/passwd\" for the "
                      "bag weapon hostile"),
          std::string("uiBagSkillMgr: no skill definition \"deploy_skill_gone\"; the bag skill "
                      "lostSkill is removed")}) {
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << line;
    }
    // Weapon records without a definition are met again at each redraw, so a second pass must
    // leave the bag at three as well.
    Page().AllReset();
    EXPECT_EQ(Bag().mListBagWeapon.size(), 3u) << "a second redraw loses nothing either";
}

}  // namespace
}  // namespace screens_testing
