// The stored text of a save, to the byte: this is the form players' saves are in.

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/framework_core/save/SaveFixture.h"
#include "tests/framework_core/save/SaveTestTypes.h"

namespace {

// Written out by hand from the stored form's rules: members padded to the longest name so far
// in their object, floats in 7 and doubles in 15 significant digits (".0" on whole doubles),
// texts escaped to ASCII with upper-case UTF-16 units, null for the unset guild.
constexpr std::string_view kGolden = R"json(
{
    "TestSave_Player" : {
        "mName" : "\u52C7\u8005",
        "mGold" : 5000000000,
        "mSpeed" : 2,
        "mRate"  : 1.6,
        "mPlayTime" : 12.0,
        "mRank"     : 2,
        "mGuild"    : null,
        "mBest"     : {
            "mId" : "sword",
            "mCount" : 3
        }
    },
    "TestSave_Bag"    : {
        "mItems" : [
            {
                "mId" : "a\"b",
                "mCount" : 1
            },
            {
                "mId" : "c",
                "mCount" : 2
            }
        ],
        "mSlots" : [
            1,
            2,
            3
        ],
        "mMarks" : {
            "new" : 1,
            "\u5DF2\u8BFB"  : 0
        },
        "mSorted" : true,
        "mEmpty"  : [
        ]
    }
})json";

class GoldenSaveTest : public save_testing::SaveFixture {
protected:
    static void Register(GameSaveContainer& container) {
        container.RegisterSaveRecord<TestSave_Player>();
        container.RegisterSaveRecord<TestSave_Bag>();
        container.Initialization();
    }
};

TEST_F(GoldenSaveTest, SaveWritesTheStoredFormByteForByte) {
    GameSaveContainer container("TestSC_Golden");
    Register(container);

    EXPECT_EQ(container.save(), kGolden);
    EXPECT_EQ(engine::PlayerPrefs::GetString("TestSC_Golden"), kGolden);
    EXPECT_EQ(container.getSaveString(), kGolden);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(GoldenSaveTest, LoadingTheGoldenTextAndSavingAgainGivesTheSameBytes) {
    engine::PlayerPrefs::SetString("TestSC_Golden", std::string(kGolden));
    engine::PlayerPrefs::Save();
    Restart();

    GameSaveContainer container("TestSC_Golden");
    Register(container);
    // Change every member, so that only the load can bring the stored values back.
    TestSave_Player& player = *container.GetOneSaveRecord<TestSave_Player>();
    TestSave_Bag& bag = *container.GetOneSaveRecord<TestSave_Bag>();
    player = TestSave_Player();
    player.mName = "x";
    player.mGold = 0;
    player.mSpeed = player.mRate = 0.0f;
    player.mPlayTime = 0.0;
    player.mRank = eTestRank::Low;
    player.mGuild = "guild";
    player.mBest = {};
    bag.mItems.clear();
    bag.mSlots.clear();
    bag.mMarks.clear();
    bag.mSorted = false;
    bag.mEmpty = {9};

    container.loadFromLocal();

    EXPECT_EQ(player.mName, "勇者");
    EXPECT_EQ(player.mGold, 5000000000);
    EXPECT_EQ(player.mSpeed, 2.0f);
    EXPECT_EQ(player.mRate, 1.6f);
    EXPECT_EQ(player.mPlayTime, 12.0);
    EXPECT_EQ(player.mRank, eTestRank::High);
    EXPECT_EQ(player.mGuild, std::nullopt);
    EXPECT_EQ(player.mBest.mId, "sword");
    EXPECT_EQ(bag.mItems.size(), 2u);
    EXPECT_EQ(bag.mItems[0].mId, "a\"b");
    EXPECT_EQ(bag.mMarks.size(), 2u);
    EXPECT_EQ(bag.mMarks.EntryAt(1).first, "已读");
    EXPECT_TRUE(bag.mEmpty.empty());
    EXPECT_EQ(player.loadsAfter, 1);
    EXPECT_EQ(bag.loadsAfter, 1);
    EXPECT_EQ(log_.messages(), std::vector<std::string>{"加载本地数据"});

    EXPECT_EQ(container.save(), kGolden);
}

}  // namespace
