// The player's save as it is stored, to the byte: member order, padding and number forms are the
// form players' saves are in, and a stored save read back writes the same bytes.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>

#include "framework/core/date/DateUtil.h"
#include "tests/game_data/save/GameSaveFixture.h"

namespace {

using engine::PlayerPrefs;
using game_data_testing::GameSaveFixture;

// Member names padded to the longest so far in their object; the float 1e9 in the exponent
// form; the absent fast-decompose toggles as empty arrays; enumerations as numbers.
constexpr std::string_view kFresh = R"json(
{
    "GameSave_Common" : {
        "mPlayerSave" : {
            "mGuideState" : 0,
            "mGuideIndex" : 0,
            "mMoney"      : 0,
            "mRoleLevel"  : 0,
            "mAddphysics" : 0,
            "mAddelement" : 0,
            "_SaveTime"   : 0,
            "mWeaponchip" : 0,
            "mBreakchip"  : 0,
            "mPlayTime"   : 0,
            "fastSoldBtns" : [
            ],
            "fastSkillSoldBtns" : [
            ]
        },
        "mChargEdeploy" : {
            "mSelectEnchantSysName" : "BaseEnchantMachine",
            "mEdepolyList"          : [
            ]
        },
        "mLevelSave"    : {
            "mSection" : 1,
            "mLevel"   : 1,
            "mLevelPage" : 0,
            "mRunMaxLevelInfo" : {
                "mState" : 0,
                "mMaxLevelSection" : 1,
                "mMaxLevel"        : 1,
                "mBestTime"        : 1E+09,
                "mExps"            : 0,
                "mSepLevel"        : -1
            }
        }
    },
    "GameSave_Bagpack" : {
        "mListBagWeapon" : [
        ],
        "mListBagSkill"  : [
        ],
        "mListBagItem"   : [
        ],
        "mNextAmplification" : 0
    }
})json";

// A returning player with a layout, two weapons (the first with two affixes), a skill, an item
// and the toggles made.
void FillPlayedSave(GameSave_Common& common, GameSave_Bagpack& bag) {
    PlayerSaveStruct& player = common.mPlayerSave;
    player.mGuideState = 1;
    player.mGuideIndex = 9;
    // More than 32 bits can hold, so the money must stay 64-bit on its whole way through the save.
    // It is written as plain digits, without an exponent.
    player.mMoney = 5000000000;
    player.mWeaponchip = 12;
    // Set by hand, and expected unchanged in kPlayed: turning the save into text does not stamp
    // the time, SaveAll does.
    player._SaveTime = 1772600767000;
    player.mPlayTime = 1234.5f;
    // The two toggle lists differ in length and content, so a mix-up between them would show in
    // the text.
    player.fastSoldBtns = {true, false, false, true};
    player.fastSkillSoldBtns = {false, false, false};
    ChargeDeploySingle single;
    single.mSelectEnchantSysName = "BaseEnchantMachine";
    single.mMaxLevel = 2;
    // Init creates the pages, three of them as kPlayed shows, so it has to come before mPages[0]
    // is used. The mMaxLevel set above survives it.
    single.Init();
    // Each entry is x, y and a connection value. The values are the guids of the first weapon and
    // of the skill added below. The other two pages stay empty and are still written.
    single.mPages[0].mCDGridList = {{0, 1, "w-1"}, {1, 0, "s-1"}};
    common.mChargEdeploy.mEdepolyList.push_back(single);
    common.mLevelSave.mLevel = 3;
    // This puts section 1 and level 4 into the record. The best time is assigned afterwards, so
    // the reset cannot overwrite it.
    common.mLevelSave.mRunMaxLevelInfo.NextLevelReset(1, 4);
    common.mLevelSave.mRunMaxLevelInfo.mBestTime = 61.25f;

    BagWeaponSaveStruct sword;
    sword._Guid = "w-1";
    sword._resName = "deploy_weapon_steelgrain";
    sword._level = 1;
    sword._isNew = true;
    sword._quality = 2;
    // No float is exactly 10.6, yet the text must say 10.6: the writer gives the short form that
    // reads back to the same float, not the digits of its exact value.
    sword._baseAtk = 10.6f;
    sword._droplevel = 1;
    // One affix has a fraction and one a whole number: 0.05 is written as such, 2.0f as a bare 2.
    sword._affixs = {{"affix_crit", 0, "None", 0.05f}, {"affix_share", 0, "share", 2.0f}};
    bag.AddWeapons(sword);
    BagWeaponSaveStruct axe;
    axe._Guid = "w-2";
    axe._resName = "斧";
    bag.AddWeapons(axe);
    // The values follow the member order seen in kPlayed, so the last two are _quality 0 and
    // _droplevel 1. Reordering the struct's members would silently change what this line means.
    bag.AddSkill({"s-1", "deploy_enchan_thump2hits", 1, 2, false, 0.3f, 0.0f, 0, 1});
    // The enumerations are stored as numbers, here 1 for junksell and 2 for solidMoneyUp.
    // Renumbering them would change the meaning of stored saves.
    bag.AddItemSaveStruct({"item_junk", eItemType::junksell, 1.0f, 0.0f, 25.5f,
                           eItemAmplificationType::solidMoneyUp, ""});
    bag.mNextAmplification = eItemAmplificationType::openDesc;
}

constexpr std::string_view kPlayed = R"json(
{
    "GameSave_Common" : {
        "mPlayerSave" : {
            "mGuideState" : 1,
            "mGuideIndex" : 9,
            "mMoney"      : 5000000000,
            "mRoleLevel"  : 0,
            "mAddphysics" : 0,
            "mAddelement" : 0,
            "_SaveTime"   : 1772600767000,
            "mWeaponchip" : 12,
            "mBreakchip"  : 0,
            "mPlayTime"   : 1234.5,
            "fastSoldBtns" : [
                true,
                false,
                false,
                true
            ],
            "fastSkillSoldBtns" : [
                false,
                false,
                false
            ]
        },
        "mChargEdeploy" : {
            "mSelectEnchantSysName" : "BaseEnchantMachine",
            "mEdepolyList"          : [
                {
                    "mSelectEnchantSysName" : "BaseEnchantMachine",
                    "mMaxLevel"             : 2,
                    "mSubChargeIndex"       : 0,
                    "mPages"                : [
                        {
                            "mCDGridList" : [
                                {
                                    "m_Pos_x" : 0,
                                    "m_Pos_y" : 1,
                                    "mConnectionValue" : "w-1"
                                },
                                {
                                    "m_Pos_x" : 1,
                                    "m_Pos_y" : 0,
                                    "mConnectionValue" : "s-1"
                                }
                            ]
                        },
                        {
                            "mCDGridList" : [
                            ]
                        },
                        {
                            "mCDGridList" : [
                            ]
                        }
                    ]
                }
            ]
        },
        "mLevelSave"    : {
            "mSection" : 1,
            "mLevel"   : 3,
            "mLevelPage" : 0,
            "mRunMaxLevelInfo" : {
                "mState" : 0,
                "mMaxLevelSection" : 1,
                "mMaxLevel"        : 4,
                "mBestTime"        : 61.25,
                "mExps"            : 0,
                "mSepLevel"        : -1
            }
        }
    },
    "GameSave_Bagpack" : {
        "mListBagWeapon" : [
            {
                "_Guid" : "w-1",
                "_resName" : "deploy_weapon_steelgrain",
                "_level"   : 1,
                "_intensifylevel" : 0,
                "_isNew"          : true,
                "_quality"        : 2,
                "_moreEnergy"     : 0,
                "_appendpb"       : 0,
                "_baseAtk"        : 10.6,
                "_droplevel"      : 1,
                "_searchIndex"    : 0,
                "_affixs"         : [
                    {
                        "_resName" : "affix_crit",
                        "_level"   : 0,
                        "_eActivetype" : "None",
                        "_compressValue" : 0.05
                    },
                    {
                        "_resName" : "affix_share",
                        "_level"   : 0,
                        "_eActivetype" : "share",
                        "_compressValue" : 2
                    }
                ]
            },
            {
                "_Guid" : "w-2",
                "_resName" : "\u65A7",
                "_level"   : 0,
                "_intensifylevel" : 0,
                "_isNew"          : false,
                "_quality"        : 0,
                "_moreEnergy"     : 0,
                "_appendpb"       : 0,
                "_baseAtk"        : 0,
                "_droplevel"      : 0,
                "_searchIndex"    : 0,
                "_affixs"         : [
                ]
            }
        ],
        "mListBagSkill"  : [
            {
                "_Guid" : "s-1",
                "_resName" : "deploy_enchan_thump2hits",
                "_level"   : 1,
                "_exEnergy" : 2,
                "_isNew"    : false,
                "_exAtk"    : 0.3,
                "_exApnd"   : 0,
                "_quality"  : 0,
                "_droplevel" : 1
            }
        ],
        "mListBagItem"   : [
            {
                "_iteminfoname" : "item_junk",
                "_type"         : 1,
                "_value"        : 1,
                "_opencost"     : 0,
                "_soldcost"     : 25.5,
                "mApmlification" : 2,
                "_wepaonname"    : ""
            }
        ],
        "mNextAmplification" : 3
    }
})json";

TEST_F(GameSaveFixture, AFreshSaveIsWrittenInTheStoredForm) {
    // SaveText makes the first call to Instance() in this test and so starts the run; the checks
    // below look at that same start, which found nothing stored and must not report it as an
    // error.
    EXPECT_EQ(SaveText(), kFresh);
    EXPECT_EQ(GameSaveMgr::Instance().loadState(), eSaveLoadState::NoSave);
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(GameSaveFixture, APlayedSaveIsWrittenInTheStoredFormAndReadsBackToTheSameBytes) {
    FillPlayedSave(Common(), Bag());
    // An assertion that stops the test, because the read-back below means little if the writer
    // does not produce kPlayed in the first place.
    ASSERT_EQ(SaveText(), kPlayed);

    // The constant is stored, not the text just written, so the reader is tested against fixed
    // bytes. The new run drops the filled records; what is found afterwards was loaded.
    StoreAndRestart(std::string(kPlayed));
    EXPECT_EQ(GameSaveMgr::Instance().loadState(), eSaveLoadState::Loaded);
    EXPECT_EQ(SaveText(), kPlayed);
    // The stored form is a bare 2, so this checks that a number without a decimal point is
    // accepted for a float member.
    EXPECT_EQ(Bag().mListBagWeapon[0]._affixs[1]._compressValue, 2.0f);
    EXPECT_EQ(Common().mPlayerSave.fastSoldBtns, (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(log_.errors().empty());
}

// Rolled values need up to 9 significant digits (doubles 17): a save keeps each to the bit, and
// a save loaded and saved again is the same text.
TEST_F(GameSaveFixture, RolledValuesComeBackExactlyAndASecondSaveIsTheSameText) {
    FillPlayedSave(Common(), Bag());
    // The very next float above 10.6f, about 0.000001 away. With six significant digits both would
    // be written as 10.6 and the difference would be lost.
    const float attack = std::nextafter(10.6f, 11.0f);  // 10.600001
    const float extra = 1.0f / 3.0f;
    // This is 2^24 - 1, a whole number that needs all 24 bits of a float's precision. Rounding it
    // to fewer digits would bring back a different value.
    const float best = 16777215.0f;
    Bag().mListBagWeapon[0]._baseAtk = attack;
    Bag().mListBagSkill[0]._exAtk = extra;
    Common().mLevelSave.mRunMaxLevelInfo.mBestTime = best;
    const std::string first = SaveText();
    // The colon in front and the comma behind pin down the whole number, so a longer one that
    // merely starts with the same digits does not match.
    for (const char* text : {": 10.600001,", ": 0.33333334,", ": 16777215,"})
        EXPECT_NE(first.find(text), std::string::npos) << text << "\n" << first;

    StoreAndRestart(first);
    // Compared with exact equality on purpose: EXPECT_FLOAT_EQ tolerates a few steps between
    // floats and would accept 10.6f here.
    EXPECT_EQ(Bag().mListBagWeapon[0]._baseAtk, attack);
    EXPECT_EQ(Bag().mListBagSkill[0]._exAtk, extra);
    EXPECT_EQ(Common().mLevelSave.mRunMaxLevelInfo.mBestTime, best);
    EXPECT_EQ(SaveText(), first);
}

TEST_F(GameSaveFixture, SaveAllStampsTheSaveTimeAndStoresTheWholeSave) {
    Common().AddMoney(7);
    // The clock is read on both sides of the save, so the stamp can be checked as a range without
    // knowing the exact moment.
    const std::int64_t before = DateUtil::GetCurrentTimeStamp();
    EXPECT_TRUE(GameSaveMgr::Instance().SaveAll());
    const std::int64_t after = DateUtil::GetCurrentTimeStamp();

    // Read from the live record: SaveAll puts the stamp there, not only into the stored text.
    const std::int64_t stamp = Common().mPlayerSave._SaveTime;
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    // The text is built anew and must equal the stored one. Had SaveAll stamped the time after
    // making its text, the two would differ in _SaveTime.
    EXPECT_EQ(PlayerPrefs::GetString(kKey), SaveText());
    // The three spaces are the stored padding, which brings "_SaveTime" to the width of
    // "mGuideState".
    EXPECT_NE(SaveText().find("\"_SaveTime\"   : " + std::to_string(stamp) + ","),
              std::string::npos);
}

TEST_F(GameSaveFixture, SaveAllSaysWhenALockedStoreKeptTheSaveOffTheDisk) {
    // A first save without the lock shows that the store works, so the failure further down can be
    // put down to the lock.
    ASSERT_TRUE(GameSaveMgr::Instance().SaveAll());
    sqlite3* other = nullptr;  // another process's connection, holding the write lock
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first statement
    // that needs one. It must be a second connection, since SQLite's locks do not hold off the
    // connection that owns them.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Common().AddMoney(5);
    EXPECT_FALSE(GameSaveMgr::Instance().SaveAll());

    // Ends the transaction and frees the lock; nothing was written on this connection, so the
    // store is as the first save left it.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The failed save must not have cost anything in memory: the 5 is still in the record, and
    // simply saving again stores it.
    EXPECT_TRUE(GameSaveMgr::Instance().SaveAll());
    // The new run forgets the live records, so the 5 below can only have come from the disk.
    NewRun();
    EXPECT_EQ(Common().mPlayerSave.mMoney, 5);
}

}  // namespace
