// The bag's operations and the two seams of the save records: single removals reach the layout
// editor above through a request, money and chip changes reach the screens through an event on
// the current stage's bus. A journal shows what the handlers above saw, in order.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "framework/core/event/EventBus.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/event/SIEventBus.h"
#include "framework/core/request/Interface.h"
#include "game/data/save/ChargeSystemRequests.h"
#include "game/data/save/Event_UI_MoneyChangeEvent.h"
#include "tests/game_data/save/GameSaveFixture.h"

namespace {

using game_data_testing::GameSaveFixture;
using Journal = std::vector<std::string>;

// Stands for the charge system's layout editor: notes each request with the bag as it is then.
class RecordingLayoutEditor : public IInterfaceObject {
public:
    // The journal is held by reference, so it must outlive this object. The fixture declares
    // mJournal first for that reason.
    explicit RecordingLayoutEditor(Journal& journal) : mJournal(journal) {}
    // The bag's size is read while the request is being handled, so the entry shows whether the
    // weapon had already left the list. With three weapons in the bag, "bag weapons 2" means the
    // erase came before the request.
    void RemoveWeapon(IT_ChargeSystem_RemoveWeapon& r) {
        mJournal.push_back("RemoveWeapon " + r.mGuid + " (bag weapons " +
                           std::to_string(GameSave_Bagpack::instance()->mListBagWeapon.size()) +
                           ")");
    }
    void RemoveSkill(IT_ChargeSystem_RemoveSkill& r) {
        mJournal.push_back("RemoveSkill " + r.mGuid + " (bag skills " +
                           std::to_string(GameSave_Bagpack::instance()->mListBagSkill.size()) +
                           ")");
    }
    // No request name or id is given here: the parameter type of each handler is what tells the
    // two requests apart.
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        methods.Add<&RecordingLayoutEditor::RemoveWeapon>();
        methods.Add<&RecordingLayoutEditor::RemoveSkill>();
    }

private:
    Journal& mJournal;
};

// Stands for the role page: notes money and chips at each money-changed event.
class MoneyListener : public IEventListener {
public:
    explicit MoneyListener(Journal& journal) : mJournal(journal) {}
    // The event object is ignored and the totals are read back from GameSave_Common, as a screen
    // refreshing itself would do. A change announced before it was stored would therefore show up
    // as an old total in the journal.
    void OnMoney(Event_UI_MoneyChangeEvent&) {
        const GameSave_Common& common = *GameSave_Common::instance();
        mJournal.push_back("money " + std::to_string(common.GetMoney()) + " weapon chips " +
                           std::to_string(common.GetWeaponchip()) + " break chips " +
                           std::to_string(common.GetBreakchip()));
    }
    void ListEventMethods(EventMethodList& methods) override {
        methods.Add<&MoneyListener::OnMoney>();
    }

private:
    Journal& mJournal;
};

class BagAndMoneyTest : public GameSaveFixture {
protected:
    void SetUp() override {
        // The base class builds the fresh game, so it runs before the registrations. These pass
        // addresses of fixture members, which live for the whole test; locals of SetUp would be
        // gone before the test body ran.
        GameSaveFixture::SetUp();
        Interface::RegisterInterface(&mStageBus);
        Interface::RegisterInterface(&mEditor);
        EventInterface::RegistEventListener(&mListener);
    }

    // Guid and quality are enough here, since the removals under test choose weapons by one or the
    // other.
    static BagWeaponSaveStruct Weapon(const std::string& guid, int quality = 0) {
        BagWeaponSaveStruct weapon;
        weapon._Guid = guid;
        weapon._quality = quality;
        return weapon;
    }
    static BagSkillSaveStruct Skill(const std::string& guid) {
        BagSkillSaveStruct skill;
        skill._Guid = guid;
        return skill;
    }
    // Order and duplicates are kept, so a comparison checks both: a bag holding "w" twice gives
    // {"w", "w"}.
    static std::vector<std::string> Guids(const std::vector<BagWeaponSaveStruct>& list) {
        std::vector<std::string> guids;
        for (const BagWeaponSaveStruct& weapon : list) guids.push_back(weapon._Guid);
        return guids;
    }

    // Declared ahead of the editor and the listener, which bind references to it in their
    // initializers. Members are built in this order and destroyed in reverse, so the journal is
    // there for both throughout.
    Journal mJournal;
    // The current stage's bus, as a game stage's event interface provides it.
    SIEventBusInterface mStageBus{std::make_shared<EventBus>(), nullptr};
    RecordingLayoutEditor mEditor{mJournal};
    MoneyListener mListener{mJournal};
};

TEST_F(BagAndMoneyTest, AddsAndRemovesAsTheBagRulesSay) {
    // The result is what the operation returns, or a plain true where a case has no return value
    // to check. Weapons are compared by guid and in order, skills by count alone.
    struct Case {
        const char* what;
        std::function<bool(GameSave_Bagpack&)> operation;
        bool result;
        std::vector<std::string> weapons;
        std::size_t skills;
    };
    const Case cases[] = {
        {"a weapon twice is allowed",
         [](GameSave_Bagpack& bag) {
             bag.AddWeapons(Weapon("w"));
             bag.AddWeapons(Weapon("w"));
             return true;
         },
         true,
         {"w", "w"},
         0},
        {"a skill twice is refused",
         [](GameSave_Bagpack& bag) { return bag.AddSkill(Skill("s")) && bag.AddSkill(Skill("s")); },
         false,
         {},
         1},
        {"a list of skills skips those already there",
         [](GameSave_Bagpack& bag) {
             bag.AddSkill(Skill("a"));
             // "a" is already in the bag, so 1 + 2 = 3 skills result. "c" stands after the
             // duplicate to show that the skip does not end the loop over the list.
             bag.AddSkills({Skill("b"), Skill("a"), Skill("c")});
             return true;
         },
         true,
         {},
         3},
        {"a weapon not in the bag is not removed",
         [](GameSave_Bagpack& bag) {
             bag.AddWeapons(Weapon("w"));
             const BagWeaponSaveStruct other = Weapon("x");
             return bag.ReMoveWeapon(&other);
         },
         false,
         {"w"},
         0},
        {"no weapon is not removed",
         [](GameSave_Bagpack& bag) {
             bag.AddWeapons(Weapon("w"));
             // ReMoveWeapon also takes a list; the cast gives the null the pointer type of the
             // single removal. The call must return false and leave the bag alone.
             return bag.ReMoveWeapon(static_cast<const BagWeaponSaveStruct*>(nullptr));
         },
         false,
         {"w"},
         0},
        {"a weapon is removed through the bag's own record",
         [](GameSave_Bagpack& bag) {
             bag.AddWeapons(Weapon("a"));
             bag.AddWeapons(Weapon("b"));
             // The argument points into the very list that is changed. Erasing "a" moves "b" into
             // its slot, so a removal that still needs the guid afterwards has to copy it before
             // the erase.
             return bag.ReMoveWeapon(bag.GetBagWeaponSaveFormGuid("a"));
         },
         true,
         {"b"},
         0},
        {"a skill not in the bag is not removed",
         [](GameSave_Bagpack& bag) {
             bag.AddSkill(Skill("s"));
             const BagSkillSaveStruct other = Skill("t");
             return bag.ReMoveSkill(&other);
         },
         false,
         {},
         1},
        {"the list removal takes the bag's own list",
         [](GameSave_Bagpack& bag) {
             bag.AddWeapons(Weapon("a"));
             bag.AddWeapons(Weapon("b"));
             // The argument is the list being emptied. A loop that erased from the bag while
             // walking this reference would take out "a", step past "b" in its new place and leave
             // it behind.
             bag.ReMoveWeapon(bag.mListBagWeapon);
             return true;
         },
         true,
         {},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSave_Bagpack& bag = Bag();
        // The cases share one bag, so both lists are emptied first. Clearing them directly
        // bypasses the removal methods.
        bag.mListBagWeapon.clear();
        bag.mListBagSkill.clear();
        // The operation has to run before the two checks below, which read the state it leaves.
        EXPECT_EQ(c.operation(bag), c.result);
        EXPECT_EQ(Guids(bag.mListBagWeapon), c.weapons);
        EXPECT_EQ(bag.mListBagSkill.size(), c.skills);
    }
}

TEST_F(BagAndMoneyTest, OnlySingleRemovalsThatRemovedSomethingReachTheLayoutEditor) {
    GameSave_Bagpack& bag = Bag();
    for (const char* guid : {"w-1", "w-2", "w-3"}) bag.AddWeapons(Weapon(guid));
    for (const char* guid : {"s-1", "s-2"}) bag.AddSkill(Skill(guid));

    // This is a separate object, not the bag's record, so its removal shows that weapons are
    // matched by content and not by address.
    const BagWeaponSaveStruct w1 = Weapon("w-1");
    EXPECT_TRUE(bag.ReMoveWeapon(&w1));
    EXPECT_FALSE(bag.ReMoveWeapon(&w1));  // gone already: nothing to tell
    // The lookup is by guid, whatever the method's name suggests: Skill() fills in nothing but
    // _Guid. The pointer leads to the bag's own record, yet the request must still carry "s-2"
    // once that record is erased.
    EXPECT_TRUE(bag.ReMoveSkill(bag.GetBagSkillSaveFormRes("s-2")));
    // The list overloads really remove, as the last two checks show, but send no request. Code
    // that needs the layout editor to follow must use the single removals.
    bag.ReMoveWeapon(std::vector<BagWeaponSaveStruct>{Weapon("w-2")});
    bag.ReMoveSkill(std::vector<BagSkillSaveStruct>{Skill("s-1")});

    // Comparing the whole journal also catches surplus entries. The counts are those after each
    // erase: 3 - 1 = 2 weapons and 2 - 1 = 1 skill.
    EXPECT_EQ(mJournal,
              (Journal{"RemoveWeapon w-1 (bag weapons 2)", "RemoveSkill s-2 (bag skills 1)"}));
    EXPECT_EQ(Guids(bag.mListBagWeapon), (std::vector<std::string>{"w-3"}));
    EXPECT_TRUE(bag.mListBagSkill.empty());
}

TEST_F(BagAndMoneyTest, RemovingByQualityKeepsTheExcludedAndTheBagOrder) {
    GameSave_Bagpack& bag = Bag();
    bag.AddWeapons(Weapon("a", 1));
    bag.AddWeapons(Weapon("b", 2));
    bag.AddWeapons(Weapon("c", 1));
    bag.AddWeapons(Weapon("d", 1));
    // The second argument lists guids to spare. "a", "c" and "d" have quality 1; "c" is spared, so
    // "a" and "d" are returned in bag order, while "b" stays because its quality is 2.
    const std::vector<BagWeaponSaveStruct> removed = bag.ReMoveWeaponByQuality(1, {"c"});
    EXPECT_EQ(Guids(removed), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(Guids(bag.mListBagWeapon), (std::vector<std::string>{"b", "c"}));
    // Like the list overloads, removal by quality sends no request.
    EXPECT_TRUE(mJournal.empty());
}

TEST_F(BagAndMoneyTest, ItemsAreRemovedByValueAndBoostsCounted) {
    GameSave_Bagpack& bag = Bag();
    BagItemSaveStruct junk{
        "junk", eItemType::junksell, 1, 0, 5, eItemAmplificationType::solidMoneyUp, ""};
    BagItemSaveStruct box{"box", eItemType::weaponboxpurple,   1,    50,
                          5,     eItemAmplificationType::None, "a,b"};
    // The same junk goes in twice, around the box, so the list is junk, box, junk. Items have no
    // guid, and equal ones are allowed side by side.
    bag.AddItemSaveStruct(junk);
    bag.AddItemSaveStruct(box);
    bag.AddItemSaveStruct(junk);
    // Only items whose amplification type is not None count: the two junk items do, the box does
    // not.
    EXPECT_EQ(bag.HasApmlificationCount(), 2);
    // One call takes out one equal item, not both, so the count falls from 2 to 1.
    EXPECT_TRUE(bag.RemoveItemSave(junk));
    EXPECT_EQ(bag.HasApmlificationCount(), 1);
    BagItemSaveStruct other = box;
    // A single differing member, 60 against 50, is enough to make the item another one, and
    // nothing is removed.
    other._opencost = 60;
    EXPECT_FALSE(bag.RemoveItemSave(other));
    EXPECT_EQ(bag.mListBagItem.size(), 2u);
    // The box is now in front, so it was the first of the two junk items that went.
    EXPECT_EQ(bag.mListBagItem[0], box);
}

TEST_F(BagAndMoneyTest, MoneyAndChipsStayInRangeAndEachChangeIsAnnouncedOnce) {
    GameSave_Common& common = Common();
    constexpr std::int64_t kMaxMoney = std::numeric_limits<std::int64_t>::max();
    constexpr int kMaxChips = std::numeric_limits<int>::max();
    common.AddMoney(100);
    common.AddMoney(-250);  // below 0 stops at 0, and is still announced
    // One below the top, so that adding 5 would overflow a 64-bit sum; the limit has to be checked
    // without first computing that sum.
    common.SetMoney(kMaxMoney - 1);
    common.AddMoney(5);   // past the top stays at the top
    common.SetMoney(-3);  // set as given
    // The same at the other end: -3 plus the smallest 64-bit value cannot be represented, and the
    // result must be 0, not a large positive number.
    common.AddMoney(std::numeric_limits<std::int64_t>::min());
    common.AddWeaponchip(kMaxChips);
    // The counter is already full, so the value stays the same, but the event is still sent. The
    // next call does likewise at the bottom, where 0 - 1 stays 0.
    common.AddWeaponchip(1);
    common.AddBreakchip(-1);
    common.AddBreakchip(4);

    const std::string top = std::to_string(kMaxMoney);
    const std::string chipTop = std::to_string(kMaxChips);
    // Ten calls, ten entries: a change announced twice, or one dropped because the value did not
    // move, would shift the list and fail here.
    EXPECT_EQ(mJournal,
              (Journal{
                  "money 100 weapon chips 0 break chips 0",
                  "money 0 weapon chips 0 break chips 0",
                  "money " + std::to_string(kMaxMoney - 1) + " weapon chips 0 break chips 0",
                  "money " + top + " weapon chips 0 break chips 0",
                  "money -3 weapon chips 0 break chips 0",
                  "money 0 weapon chips 0 break chips 0",
                  "money 0 weapon chips " + chipTop + " break chips 0",
                  "money 0 weapon chips " + chipTop + " break chips 0",
                  "money 0 weapon chips " + chipTop + " break chips 0",
                  "money 0 weapon chips " + chipTop + " break chips 4",
              }));
}

}  // namespace
