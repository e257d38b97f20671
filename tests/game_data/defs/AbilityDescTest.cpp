// The description forms every ability shares: which form the base picks, the numbers each form
// puts into the skill's text, and the hits that are drawn anew on every call.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/data/defs/LRA_AtkerRoot.h"
#include "game/data/defs/LR_SkillCell.h"
#include "tests/game_data/support/PackFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using engine::GameObject;
using testing_support::ScriptedRandom;

// One object carries both the skill and its ability, so a test can call a single form on the
// ability directly or go through the skill's GetDesc and let the ability choose the form.
class AbilityDescTest : public game_data_testing::PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        GameObject* object = GameObject::Create("skill");
        skill_ = object->AddComponent<LR_SkillCell>();
        ability_ = object->AddComponent<LRA_AtkerRoot>();
        // GetDesc on the skill follows this link; with it unset the skill gives an empty text and
        // logs an error instead.
        skill_->_AbilityObj = ability_;
    }
    LR_SkillCell* skill_ = nullptr;
    LRA_AtkerRoot* ability_ = nullptr;
};

TEST_F(AbilityDescTest, EachFormFillsItsNumbers) {
    enum class Form { HitP1, AssistP1, HitP2_add1, HitP2_add1P };
    struct Case {
        Form form;
        std::string desc;
        int baseHits;
        float append;
        float addValue1;
        std::string expected;
    };
    // The appends here are whole numbers, so no random draw affects the result: 1 base hit and an
    // append of 2.0 give 3. The assist rate is multiplied by 100 and keeps one decimal, 0.125
    // giving 12.5. The add1 forms cut towards zero: 2.9 gives 2, -1.5 gives -1 and not -2, and
    // 0.157 as a percentage is 15.7, shown as 15.
    const std::vector<Case> cases{
        {Form::HitP1, "连击{0}次", 2, 0.0f, 0.0f, "连击2次"},
        {Form::HitP1, "连击{0}次", 2, 1.0f, 0.0f, "连击3次"},
        {Form::AssistP1, "提高{0}%", 0, 0.0f, 0.125f, "提高12.5%"},
        {Form::AssistP1, "提高{0}%", 0, 0.0f, 0.5f, "提高50.0%"},
        {Form::HitP2_add1, "{0}次,{1}层", 1, 0.0f, 2.9f, "1次,2层"},
        {Form::HitP2_add1, "{0}次,{1}层", 1, 0.0f, -1.5f, "1次,-1层"},
        {Form::HitP2_add1P, "{0}次,{1}%", 1, 2.0f, 0.157f, "3次,15%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ability_->_desc = c.desc;
        skill_->_baseHits = c.baseHits;
        skill_->_addValue1 = c.addValue1;
        std::string text;
        switch (c.form) {
            case Form::HitP1:
                text = ability_->GetDescHitP1(*skill_, c.append);
                break;
            case Form::AssistP1:
                text = ability_->GetDescAssistP1(*skill_, c.append);
                break;
            case Form::HitP2_add1:
                text = ability_->GetDescHitP2_add1(*skill_, c.append);
                break;
            case Form::HitP2_add1P:
                text = ability_->GetDescHitP2_add1P(*skill_, c.append);
                break;
        }
        EXPECT_EQ(text, c.expected);
    }
}

// The skill's numbers stay the same between the two calls and only _abilitytype changes, so the
// type alone decides between the 2 hits and the rate 0.25 × 100 = 25.0.
TEST_F(AbilityDescTest, TheBaseDescribesAssistsByRateAndOthersByHits) {
    ability_->_desc = "{0}";
    skill_->_baseHits = 2;
    skill_->_addValue1 = 0.25f;
    ability_->_abilitytype = eAbilityConfigType::Skill;
    EXPECT_EQ(skill_->GetDesc(0.0f), "2");
    ability_->_abilitytype = eAbilityConfigType::Assist;
    EXPECT_EQ(skill_->GetDesc(0.0f), "25.0");
}

TEST_F(AbilityDescTest, AFractionalAppendIsDrawnOnEveryCall) {
    ability_->_desc = "{0}";
    skill_->_baseHits = 2;
    // A draw at or below the fraction 0.5 adds a hit; one above it does not.
    ScriptedRandom random{0.5f, 0.9f, 0.0f};
    EXPECT_EQ(skill_->GetDesc(0.5f), "3");
    EXPECT_EQ(skill_->GetDesc(0.5f), "2");
    EXPECT_EQ(skill_->GetDesc(0.5f), "3");
    // Three calls used three scripted draws, so the text is not kept from one call to the next.
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
