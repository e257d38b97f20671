// The tuning objects: loaded from their paths on first use and again once gone; the lookups on
// their lists (quality ceilings, section sizes, by-quality reads, growth scores and levels); and
// the checked whole numbers made from table and tuning values.

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/data/tables/TableNumber.h"
#include "game/data/tuning/Vals_Config.h"
#include "game/data/tuning/Vals_Game.h"
#include "game/data/tuning/Vals_LevelInfo.h"
#include "tests/game_data/support/PackFixture.h"

namespace {

using Lines = std::vector<std::string>;

class TuningTest : public game_data_testing::PackFixture {};

TEST_F(TuningTest, ThePacksTuningLoadsOnFirstUseAndAgainOnceGone) {
    Vals_Game* game = Vals_Game::Inst();
    ASSERT_NE(game, nullptr);
    // A second call gives the same object, so the tuning is not loaded anew while it is still
    // there.
    EXPECT_EQ(Vals_Game::Inst(), game);
    const ChargeFormationStruct* machine = game->GetChargeFormation("BaseEnchantMachine");
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->_maxIndex, 3);
    EXPECT_EQ(game->GetChargeFormation("OtherMachine"), nullptr);
    ASSERT_NE(Vals_Config::Inst(), nullptr);
    EXPECT_TRUE(Vals_Config::Inst()->mPurePlay);
    ASSERT_NE(Vals_LevelInfo::Inst(), nullptr);
    EXPECT_EQ(Vals_LevelInfo::Inst()->mMainMaxLevel, (std::vector<int>{20, 20}));
    EXPECT_EQ(log_.errors(), Lines{});

    UseEmptyRoot();  // unloads everything: the held object is gone
    Write("Vals/Vals_Game.json",
          R"({"components": [{"type": "Vals_Game", "fields": {"mRandomAffixCost": 7}}]})");
    // This root holds one tuning file, so Vals_Game comes back with the new cost of 7, while
    // Vals_Config finds nothing and gives null with a line.
    ASSERT_NE(Vals_Game::Inst(), nullptr);
    EXPECT_EQ(Vals_Game::Inst()->mRandomAffixCost, 7);
    EXPECT_EQ(Vals_Config::Inst(), nullptr);
    EXPECT_EQ(log_.errors(), Lines{"Vals/Vals_Config: no tuning object"});
}

// Gives each test an instance of the pack's Vals_Game to change, so the loaded asset keeps its
// lists. Vals_LevelInfo is added as a new component without the pack's values, so a test sets the
// lists it needs before asking.
class TuningLists : public TuningTest {
protected:
    // The base set-up comes first because the load below needs the resource root it sets.
    void SetUp() override {
        TuningTest::SetUp();
        holder_ = engine::Object::Instantiate(
            engine::Resources::Load<engine::GameObject>("Vals/Vals_Game"));
        game_ = holder_->GetComponent<Vals_Game>();
        levels_ = holder_->AddComponent<Vals_LevelInfo>();
    }
    engine::GameObject* holder_ = nullptr;
    Vals_Game* game_ = nullptr;
    Vals_LevelInfo* levels_ = nullptr;
};

TEST_F(TuningLists, TheQualityCeilingIsTheLastThresholdReached) {
    game_->mWeaponQualitLevel = {1, 5, 12};
    const std::vector<std::pair<int, int>> levelToCeiling{{0, 0},  {1, 0},  {4, 0}, {5, 1},
                                                          {11, 1}, {12, 2}, {40, 2}};
    // The ceiling is the index of the threshold, not its value: level 11 reaches 1 and 5 but not
    // 12, so it gives 1. Level 0 reaches none and still gives 0.
    for (const auto& [level, ceiling] : levelToCeiling)
        EXPECT_EQ(game_->GetMaxQualitFromLevel(level), ceiling) << "level " << level;
    // The whole list is scanned: a later, lower threshold wins.
    game_->mWeaponQualitLevel = {1, 9, 3};
    // Level 10 reaches all three thresholds, the last at index 2. Level 5 misses the 9 but reaches
    // the 3 after it, so it gives 2 as well; a scan that stopped at the first miss would give 0.
    EXPECT_EQ(game_->GetMaxQualitFromLevel(10), 2);
    EXPECT_EQ(game_->GetMaxQualitFromLevel(5), 2);
}

TEST_F(TuningLists, SectionsCountFromOneAndEndWithTheList) {
    levels_->mMainMaxLevel = {3, 5};
    EXPECT_EQ(levels_->GetMaxSections(), 2);
    // Section 1 reads the first entry. A section before or past the list gives -1, which a caller
    // has to tell apart from a level count.
    const std::vector<std::pair<int, int>> sectionToLevels{{1, 3}, {2, 5}, {3, -1}, {0, -1}};
    for (const auto& [section, count] : sectionToLevels)
        EXPECT_EQ(levels_->GetMaxLevels(section), count) << "section " << section;
}

TEST_F(TuningLists, ByQualityReadsTakeTheLastEntryPastTheEnd) {
    // The pack's lists: costs 5, 10, 20, 40, 80, 160; factors 1, 1.1, ..., 2.
    EXPECT_EQ(game_->GetUpgradeCost(0), 5);
    // Index 5 is the last of the six costs, and 9 falls back to that same entry without a line.
    EXPECT_EQ(game_->GetUpgradeCost(5), 160);
    EXPECT_EQ(game_->GetUpgradeCost(9), 160);
    EXPECT_EQ(game_->GetBreakCost(6), 320);
    EXPECT_EQ(game_->GetWeaponChipDrop(2), 4);
    EXPECT_EQ(game_->GetBreakChipDrop(100), 12);
    EXPECT_FLOAT_EQ(game_->GetWeaponQualitToAtk(3), 1.45f);
    EXPECT_FLOAT_EQ(game_->GetWeaponQualitToAtk(8), 2.0f);
    EXPECT_EQ(log_.errors(), Lines{});

    // The fallback needs a last entry, so an emptied list gives 0 with a line. A negative index is
    // not moved to the first entry either: it also gives 0 with a line, even though the cost list
    // has 6 entries.
    game_->mWeaponBreakCost.clear();
    EXPECT_EQ(game_->GetBreakCost(1), 0);
    EXPECT_EQ(game_->GetUpgradeCost(-1), 0);
    EXPECT_EQ(log_.errors(), (Lines{"Vals_Game.mWeaponBreakCost: no entry 1 in a list of 0",
                                    "Vals_Game.mWeaponUpgradeCost: no entry -1 in a list of 6"}));
}

TEST_F(TuningLists, GrowthTurnsLevelsIntoScoresAndAttacksIntoLevels) {
    levels_->_LevelRiseData = {{10, 0.5f}, {30, 0.8f}};
    levels_->mBaseAtkValue = 10.0f;
    // Score 1 at level 1, 0.5 a level up to 10, then 0.8 a level up to 30.
    const std::vector<std::pair<int, float>> levelToScore{{1, 1.0f},   {5, 3.0f},   {10, 5.5f},
                                                          {20, 13.5f}, {30, 21.5f}, {40, 21.5f}};
    // Level 20 takes 1 + 9 × 0.5 = 5.5 from the first segment and 10 × 0.8 = 8 from the second, so
    // 13.5. Past level 30 nothing more is added, so 40 scores the same 21.5.
    for (const auto& [level, score] : levelToScore)
        EXPECT_FLOAT_EQ(levels_->GetRiseScore(level), score) << "level " << level;
    // The first segment holds 10 × 0.5 × 9 = 45 attack (5 a level), the second 160 (8 a level).
    const std::vector<std::pair<int, int>> attackToLevel{{0, 1},   {4, 1},    {5, 2},   {44, 9},
                                                         {45, 10}, {204, 29}, {205, -1}};
    // Part levels are cut off: 44 / 5 = 8.8 gives 8 levels above 1, so 9. For 204, the 159 left
    // after the first segment make 159 / 8 = 19.875, so 19 levels above 10. At 205 both segments
    // are used up and the answer is -1, not 30.
    for (const auto& [attack, level] : attackToLevel)
        EXPECT_EQ(levels_->GetLevelFromAtk(attack), level) << "attack " << attack;
    EXPECT_EQ(log_.errors(), Lines{});
}

TEST_F(TuningLists, ASegmentOfNoLengthGivesOneLineAndASaturatedLevel) {
    // The segment ends at level 1, where counting starts, so it spans 0 levels. The division has
    // no usable result, the checked conversion turns it into 0, and level 1 + 0 = 1 is returned.
    levels_->_LevelRiseData = {{1, 0.5f}};
    levels_->mBaseAtkValue = 10.0f;
    // The segment holds nothing, so -1 lies below it and is divided by 0 / 0 a level.
    EXPECT_EQ(levels_->GetLevelFromAtk(-1), 1);
    const Lines errors = log_.errors();
    ASSERT_EQ(errors.size(), 1u);
    // rfind(text, 0) can match only at the start, so a result of 0 means the line begins with the
    // text. Only the start and the reason are compared, which leaves the wording between them
    // free.
    EXPECT_EQ(errors[0].rfind("Vals_LevelInfo.GetLevelFromAtk: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("has no whole number in int's range; 0 is used"), std::string::npos)
        << errors[0];
}

// A float, the int it must become, and whether the conversion must log a line.
struct Truncation {
    float value;
    int whole;
    bool line;
};

// The fraction is cut toward zero, so -2.9 gives -2. The range is lopsided: -2^31 is itself an int
// and passes quietly, while 2^31 is one more than INT_MAX and saturates with a line. NaN lies
// toward neither end and becomes 0.
TEST_F(TuningTest, WholeNumbersOfContentValuesAreCheckedAndSaturate) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Truncation> cases{
        {2.9f, 2, false},
        {-2.9f, -2, false},
        {0.0f, 0, false},
        {2147483520.0f, 2147483520, false},  // the largest float below 2^31
        {-2147483648.0f, INT_MIN, false},
        {2147483648.0f, INT_MAX, true},
        {-3e9f, INT_MIN, true},
        {inf, INT_MAX, true},
        {-inf, INT_MIN, true},
        {std::numeric_limits<float>::quiet_NaN(), 0, true},
    };
    for (const Truncation& c : cases) {
        SCOPED_TRACE(c.value);
        // The log is emptied for each case, so the count below belongs to this value alone.
        log_.clear();
        EXPECT_EQ(TableNumber::TruncToInt(c.value, "row 3 loot"), c.whole);
        ASSERT_EQ(log_.errors().size(), c.line ? 1u : 0u);
        if (c.line) {
            EXPECT_EQ(log_.errors()[0].rfind("row 3 loot: ", 0), 0u);
        }
    }
}

}  // namespace
