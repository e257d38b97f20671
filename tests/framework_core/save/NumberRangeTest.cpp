// Numbers at the edges of their type: what loads, what is refused like an integer out of range,
// and that the largest doubles come back from their own text, so a save never turns unreadable
// or unwritable because of one number.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/NumberParse.h"
#include "engine/text/NumberText.h"
#include "tests/framework_core/save/SaveFixture.h"
#include "tests/framework_core/save/SaveTestTypes.h"

namespace {

using engine::PlayerPrefs;

constexpr const char* kKey = "TestSC_Numbers";

class NumberRangeTest : public save_testing::SaveFixture {
protected:
    // A container over TestSave_Player that has loaded `text`.
    void Load(GameSaveContainer& container, const std::string& text) {
        PlayerPrefs::SetString(kKey, text);
        ASSERT_TRUE(PlayerPrefs::Save());
        container.RegisterSaveRecord<TestSave_Player>();
        container.Initialization();
        container.loadFromLocal();
    }
};

TEST_F(NumberRangeTest, AFloatMemberTakesUpToFltMaxAndRefusesMore) {
    struct Case {
        std::string literal;
        bool loads;
        float value;
    };
    const Case cases[] = {
        {"3.4028234663852886e38", true, FLT_MAX},
        {"-3.4028234663852886e38", true, -FLT_MAX},
        {"3.402823E+38", true, 3.402823e38f},  // the writer's own text of FLT_MAX
        {"3.5e38", false, 0},
        {"-3.5e38", false, 0},
        {"1e39", false, 0},
        {"1" + std::string(39, '0'), false, 0},  // 10^39 written as an integer
        {"1.7976931348623157e308", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.literal);
        log_.clear();
        PlayerPrefs::DeleteAll();
        GameSaveContainer container(kKey);
        Load(container, R"({"TestSave_Player": {"mSpeed": )" + c.literal + R"(, "mGold": 1}})");
        const TestSave_Player& player = *container.GetOneSaveRecord<TestSave_Player>();
        EXPECT_EQ(player.mGold, 1);  // the rest loads either way
        if (c.loads) {
            EXPECT_EQ(player.mSpeed, c.value);
            EXPECT_TRUE(log_.errors().empty()) << log_.errors()[0];
        } else {
            EXPECT_EQ(player.mSpeed, 2.0f);  // skipped: the fresh value
            ASSERT_EQ(log_.errors().size(), 2u);
            EXPECT_TRUE(log_.errors()[0].starts_with("Can't assign value '")) << log_.errors()[0];
            EXPECT_TRUE(log_.errors()[0].ends_with("to type System.Single (at mSpeed)"))
                << log_.errors()[0];
        }
        // Whatever loaded, the next save writes.
        EXPECT_FALSE(container.save().empty());
    }
}

TEST_F(NumberRangeTest, TheLargestDoublesComeBackFromTheirText) {
    const double values[] = {DBL_MAX,
                             -DBL_MAX,
                             std::nextafter(DBL_MAX, 0.0),
                             std::nextafter(std::nextafter(DBL_MAX, 0.0), 0.0),
                             -std::nextafter(DBL_MAX, 0.0),
                             1.7976931348623e308,
                             0.1};
    for (const double value : values) {
        SCOPED_TRACE(value);
        const std::string text = engine::NumberText::Format(value);
        EXPECT_EQ(engine::NumberParse::ParseDouble(text), value) << text;

        PlayerPrefs::DeleteAll();
        GameSaveContainer writer(kKey);
        writer.RegisterSaveRecord<TestSave_Player>();
        writer.Initialization();
        writer.GetOneSaveRecord<TestSave_Player>()->mPlayTime = value;
        ASSERT_FALSE(writer.save().empty());
        Restart();
        GameSaveContainer reader(kKey);
        reader.RegisterSaveRecord<TestSave_Player>();
        reader.Initialization();
        reader.loadFromLocal();
        EXPECT_EQ(reader.GetOneSaveRecord<TestSave_Player>()->mPlayTime, value);
        EXPECT_TRUE(log_.errors().empty()) << log_.errors()[0];
    }
    // Away from the edge the 15-digit form stays.
    EXPECT_EQ(engine::NumberText::Format(1.5e300), "1.5E+300");
    EXPECT_EQ(engine::NumberText::Format(DBL_MAX), "1.7976931348623157E+308");
    EXPECT_EQ(engine::NumberText::Format(1.7976931348623e308), "1.7976931348623E+308");
}

}  // namespace
