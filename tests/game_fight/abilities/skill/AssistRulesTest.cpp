// The nineteen assists over the fixture chains (AssistFixture.h): what each adds, to which
// holder (the children's cell statistics or the tray), when (at set-up, after n parent hits,
// n different targets, a critical hit of a parent, a hit on a weak element), that the children
// then re-roll their appends, and the damage the lifted statistics make; no rule with every
// enemy dead; the eight descriptions of their own and the assists' base one.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "game/fight/attack/pipe/Assailantvessel.h"
#include "game/fight/attack/run/AssailantAssistRun.h"
#include "tests/game_fight/abilities/skill/AssistFixture.h"

namespace {

using fight_testing::Chain;

// Plays short scripts of hits against a newly built pipe and compares one line of text per step.
// Each case arms an assist on its chain, then Play turns a step into a fixture Hit and reads the
// outcome back through Dealt, Lifted and TakeAppends. The steps of a case share one pipe and
// last_, so their order matters: hit counts, struck targets and added layers carry over until
// Restart. The description test builds no pipe and calls GetDesc with a skill cell of its own.
class AssistRulesTest : public fight_testing::AssistFixture {
protected:
    // One step of a script: "setup" (nothing more), or "<cell> [crit] [e2|weak]", a hit of that
    // cell on (2, 2), (1, 1) or the fire-weak (2, 1), critical or not, a child's with the last
    // parent hit as origin. What it shows: "<damage> [<lifted statistics>] <appends reached>".
    std::string Play(const std::string& step) {
        // No hit happens here, so a dash stands for the damage. What the brackets show was added
        // while the pipe was built, which separates the set-up assists from those that wait for a
        // hit.
        if (step == "setup") return "- [" + Lifted() + "] " + TakeAppends();
        // The first word is the cell, the rest are modifiers in free order. An unknown modifier is
        // skipped without an error, so a typing slip becomes a plain hit on (2, 2).
        std::istringstream words(step);
        std::string cell, word;
        words >> cell;
        bool crit = false;
        std::shared_ptr<EnemyUnit> target = Enemy(2, 2);
        while (words >> word) {
            if (word == "crit") crit = true;
            if (word == "e2") target = Enemy(1, 1);
            if (word == "weak") {
                target = Enemy(2, 1);
                // The resistance stays on this enemy for the rest of the case. The enemy on (2, 2)
                // keeps its own, so the next_weakAtk script can go back to a plain C2 hit and see
                // 61 rather than 67.
                target->mResiFire = -10;
            }
        }
        // The leading letter decides. In scripts that open with C1 no parent has struck yet, so
        // that hit has no origin and adds no append group; they expect the plain "C1 C2" later.
        const bool child = cell.front() == 'C';
        const auto run = Hit(cell, target, child ? last_ : nullptr, crit);
        return std::to_string(Dealt(run)) + " [" + Lifted() + "] " + TakeAppends();
    }

    // The description of an assist of type A whose skill has these values: "{0}" for the forms
    // that fill one place, "{0}|{1}" for those that fill two.
    template <typename A>
    std::string Described(float a1) {
        // With a string first and three arguments this picks the last overload, which does the
        // work, and does not call itself.
        return Described<A>("{0}", a1, 0.0f);
    }
    template <typename A>
    std::string Described(float a1, float a2) {
        return Described<A>("{0}|{1}", a1, a2);
    }
    // Needs neither pipe nor board: the ability and the skill are loose components, and the values
    // go on the skill because GetDesc is handed that cell.
    template <typename A>
    std::string Described(const char* desc, float a1, float a2) {
        auto* ability = engine::GameObject::Create("described")->AddComponent<A>();
        ability->_abilitytype = eAbilityConfigType::Assist;
        ability->_desc = desc;
        auto* skill = engine::GameObject::Create("skill")->AddComponent<LR_SkillCell>();
        skill->_addValue1 = a1;
        skill->_addValue2 = a2;
        return ability->GetDesc(*skill, 0.0f);
    }

    // One step and the exact text Play must return for it, including the space after the bracket
    // when no append is reached.
    struct Beat {
        std::string step;
        std::string shows;
    };
    // The assist is armed through a stored function because it must be equipped after its own
    // case's Restart, not while the table is built.
    struct Case {
        std::string name;
        std::function<void()> arm;
        std::vector<Beat> beats;
    };
};

// The counting rules are also given hits that must not count. In the three-hit script C1 and W
// strike between the S1 hits, yet the layers appear at the third S1 hit, as S1 alone is the parent
// there. In the two-target script neither S1's repeat on (2, 2) nor C1's hit on (1, 1) fills the
// count.
TEST_F(AssistRulesTest, EachAssistLiftsItsHolderWhenItsConditionIsMet) {
    // The appends reached: one per append group of each child (the trigger at the build, and
    // one more for C1 after its hit with a parent's run as origin).
    const std::string c1c2 = "C1 C2";
    const std::string c1Twice = "C1 C1 C2";
    // Damages are cut to whole numbers. A plain critical is 41 × 1.5 = 61.5, shown as 61; 0.5 more
    // critical damage makes 41 × 2 = 82, and 0.6 more makes 86.1, shown as 86. The tray's 0.3
    // gives 53 from 53.3, and fire 0.25 gives C2 51 from 51.25 while C1 stays at 41. dmgpush adds
    // to the hit: 41 + 20.5 shows 61 after a plain origin, 41 + 30.5 shows 71 after a critical
    // one.
    const std::vector<Case> cases = {
        {"next_appendpb",
         [&] { Assist<LRAS_Assist_next_appendpb>(Chain::Linked, 1.5f); },
         {{"setup", "- [C1.appendPb=1.5 C2.appendPb=1.5] "}}},
        {"next_armordec",
         [&] { Assist<LRAS_Assist_next_armordec>(Chain::Linked, 0.3f); },
         {{"setup", "- [C1.decArmor=0.3 C2.decArmor=0.3] "}}},
        {"next_critandcritdmg: a2 on the critical damage",
         [&] { Assist<LRAS_Assist_next_critandcritdmg>(Chain::Linked, 0.2f, 0.5f); },
         {{"setup", "- [C1.crit=0.2 C1.critDmg=0.5 C2.crit=0.2 C2.critDmg=0.5] "},
          {"C1 crit", "82 [C1.crit=0.2 C1.critDmg=0.5 C2.crit=0.2 C2.critDmg=0.5] "}}},
        {"next_dmgup: the children, not the parent",
         [&] { Assist<LRAS_Assist_next_dmgup>(Chain::Linked, 0.4f); },
         {{"setup", "- [C1.final=0.4 C2.final=0.4] "},
          {"S1", "41 [C1.final=0.4 C2.final=0.4] "},
          {"C1", "57 [C1.final=0.4 C2.final=0.4] "}}},
        {"next_dmgup below the weapon",
         [&] { Assist<LRAS_Assist_next_dmgup>(Chain::Weapon, 0.4f); },
         {{"W", "41 [C1.final=0.4 C2.final=0.4] "}, {"C1", "57 [C1.final=0.4 C2.final=0.4] "}}},
        {"next_dmgup without a child",
         [&] { Assist<LRAS_Assist_next_dmgup>(Chain::Childless, 0.4f); },
         {{"setup", "- [] "}}},
        {"next_hitrat",
         [&] { Assist<LRAS_Assist_next_hitrat>(Chain::Linked, 0.1f); },
         {{"setup", "- [C1.hit=0.1 C2.hit=0.1] "}}},
        {"property_armordec",
         [&] { Assist<LRAS_Assist_property_armordec>(Chain::Linked, 0.3f); },
         {{"setup", "- [T.decArmor=0.3] "}}},
        {"property_critdmg",
         [&] { Assist<LRAS_Assist_property_critdmg>(Chain::Linked, 0.6f); },
         {{"setup", "- [T.critDmg=0.6] "}, {"S1 crit", "86 [T.critDmg=0.6] "}}},
        {"property_critrate",
         [&] { Assist<LRAS_Assist_property_critrate>(Chain::Linked, 0.2f); },
         {{"setup", "- [T.crit=0.2] "}}},
        {"property_hitrat: at most 0.25",
         [&] { Assist<LRAS_Assist_property_hitrat>(Chain::Linked, 0.4f); },
         {{"setup", "- [T.hit=0.25] "}}},
        {"property_hitrat below the bound",
         [&] { Assist<LRAS_Assist_property_hitrat>(Chain::Linked, 0.1f); },
         {{"setup", "- [T.hit=0.1] "}}},
        {"property_totalDmg: the weapon's hits too",
         [&] { Assist<LRAS_Assist_property_totalDmg>(Chain::Linked, 0.3f); },
         {{"setup", "- [T.final=0.3] "}, {"W", "53 [T.final=0.3] "}}},
        {"energy_left2dmg: 0.05 x 12 points left",
         [&] { Assist<LRAS_Assist_energy_left2dmg>(Chain::Linked, 0.05f); },
         {{"setup", "- [T.final=0.6] "}}},
        {"LinkBoth_AppendPb: the third hit of a parent",
         [&] { Assist<LRAS_Assist_LinkBoth_AppendPb>(Chain::Linked, 3.0f, 2.0f); },
         {{"setup", "- [] "},
          {"S1", "41 [] "},
          {"C1", "41 [] "},
          {"W", "41 [] "},
          {"S1", "41 [] "},
          {"S1", "41 [C1.appendPb=2 C2.appendPb=2] " + c1Twice},
          {"S1", "41 [C1.appendPb=2 C2.appendPb=2] "}}},
        {"LinkBoth_AppendPb below the weapon",
         [&] { Assist<LRAS_Assist_LinkBoth_AppendPb>(Chain::Weapon, 1.0f, 1.0f); },
         {{"C1", "41 [] "}, {"W", "41 [C1.appendPb=1 C2.appendPb=1] " + c1c2}}},
        {"LinkBoth_AppendPb of count 0: the first landed hit of any vessel",
         [&] { Assist<LRAS_Assist_LinkBoth_AppendPb>(Chain::Linked, 0.0f, 1.0f); },
         {{"C1", "41 [C1.appendPb=1 C2.appendPb=1] " + c1c2}}},
        {"LinkBoth_addphysicsDmg",
         [&] { Assist<LRAS_Assist_LinkBoth_addphysicsDmg>(Chain::Linked, 2.0f, 0.5f); },
         {{"S1", "41 [] "},
          {"C1", "41 [] "},
          {"S1", "41 [C1.physics=0.5 C2.physics=0.5] " + c1Twice},
          {"C1", "61 [C1.physics=0.5 C2.physics=0.5] "},
          {"C2", "41 [C1.physics=0.5 C2.physics=0.5] "}}},
        {"LinkBoth_elementDmg",
         [&] { Assist<LRAS_Assist_LinkBoth_elementDmg>(Chain::Linked, 1.0f, 0.25f); },
         {{"S1",
           "41 [C1.fire=0.25 C1.ice=0.25 C1.light=0.25 C2.fire=0.25 C2.ice=0.25 C2.light=0.25] " +
               c1c2},
          {"C2",
           "51 [C1.fire=0.25 C1.ice=0.25 C1.light=0.25 C2.fire=0.25 C2.ice=0.25 "
           "C2.light=0.25] "},
          {"C1",
           "41 [C1.fire=0.25 C1.ice=0.25 C1.light=0.25 C2.fire=0.25 C2.ice=0.25 "
           "C2.light=0.25] "}}},
        {"LinkBoth_HitEmyAppendPb: two different targets of the parents",
         [&] { Assist<LRAS_Assist_LinkBoth_HitEmyAppendPb>(Chain::Linked, 2.0f, 1.0f); },
         {{"S1", "41 [] "},
          {"S1", "41 [] "},
          {"C1 e2", "41 [] "},
          {"S1 e2", "41 [C1.appendPb=1 C2.appendPb=1] " + c1Twice},
          {"S1", "41 [C1.appendPb=1 C2.appendPb=1] "}}},
        {"LinkBoth_crit2appendpb: a critical hit of a parent, once",
         [&] { Assist<LRAS_Assist_LinkBoth_crit2appendpb>(Chain::Linked, 1.0f); },
         {{"C1 crit", "61 [] "},
          {"S1", "41 [] "},
          {"S1 crit", "61 [C1.appendPb=1 C2.appendPb=1] " + c1c2},
          {"S1 crit", "61 [C1.appendPb=1 C2.appendPb=1] "}}},
        {"LinkBoth_crit2crit ignores its children's critical hits",
         [&] { Assist<LRAS_Assist_LinkBoth_crit2crit>(Chain::Linked, 0.3f); },
         {{"C1 crit", "61 [] "}, {"S1 crit", "61 [C1.crit=0.3 C2.crit=0.3] " + c1c2}}},
        {"LinkBoth_crit2crit without a child: nothing, ever",
         [&] { Assist<LRAS_Assist_LinkBoth_crit2crit>(Chain::Childless, 0.3f); },
         {{"S1 crit", "61 [] "}, {"S1 crit", "61 [] "}}},
        {"LinkBoth_dmgpush: half the origin's damage on every child hit",
         [&] { Assist<LRAS_Assist_LinkBoth_dmgpush>(Chain::Linked); },
         {{"S1", "41 [] "},
          {"C1", "61 [] "},
          {"S1 crit", "61 [] "},
          {"C2", "71 [] "},
          {"W", "41 [] "}}},
        {"next_weakAtk: a fire child on a fire-weak target, for that hit and the rest",
         [&] { Assist<LRAS_Assist_next_weakAtk>(Chain::Linked, 0.5f); },
         {{"C2", "41 [] "},
          {"C1 weak", "41 [] "},
          {"S1 weak", "41 [] "},
          {"C2 weak", "67 [T.fire=0.5] "},
          {"C2", "61 [T.fire=0.5] "},
          {"C2 weak", "67 [T.fire=0.5] "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before arm, so that no layer, count or struck target of the previous case
        // reaches this one.
        Restart();
        c.arm();
        // Empties the list of appends gathered while arming; otherwise the first step would report
        // them as its own. This is why the set-up cases expect nothing after the bracket.
        TakeAppends();
        for (const Beat& beat : c.beats) EXPECT_EQ(Play(beat.step), beat.shows) << beat.step;
    }
}

TEST_F(AssistRulesTest, WithEveryEnemyDeadAnAssistPacksNoRule) {
    // The enemies must be dead before the pipe is built: next_dmgup adds its layers at set-up, so
    // killing them afterwards would come too late.
    KillAll();
    Assist<LRAS_Assist_next_dmgup>(Chain::Linked, 0.4f);
    EXPECT_FALSE(Vessel("A")->mAssisRun);
    EXPECT_EQ(Lifted(), "");
}

TEST_F(AssistRulesTest, TheDescriptions) {
    // The shown text is held as a string because Described returns a temporary; a pointer into it
    // would dangle by the time the loop compares.
    struct Form {
        const char* name;
        std::string shows;
        const char* expected;
    };
    // Cutting goes toward zero, so -1.5 becomes -1 and not -2, and 0.157 is 15.7 percent, shown as
    // 15. The one-decimal forms round instead: 0.0625 is exact in binary, so 6.25 is a true tie,
    // and 6.3 tells rounding away from zero from rounding to even, which would give 6.2.
    const std::vector<Form> forms = {
        {"AppendPb: both cut", Described<LRAS_Assist_LinkBoth_AppendPb>(3.9f, -1.5f), "3|-1"},
        {"HitEmyAppendPb: both cut", Described<LRAS_Assist_LinkBoth_HitEmyAppendPb>(2.5f, 1.99f),
         "2|1"},
        {"addphysicsDmg: a2 in percent, one decimal, half away from zero",
         Described<LRAS_Assist_LinkBoth_addphysicsDmg>(2.7f, 0.0625f), "2|6.3"},
        {"elementDmg: a2 in percent, cut", Described<LRAS_Assist_LinkBoth_elementDmg>(1.0f, 0.157f),
         "1|15"},
        {"crit2appendpb: a1 cut", Described<LRAS_Assist_LinkBoth_crit2appendpb>(1.8f), "1"},
        {"next_appendpb: a1 cut", Described<LRAS_Assist_next_appendpb>(2.2f), "2"},
        {"next_critandcritdmg: both in percent, cut",
         Described<LRAS_Assist_next_critandcritdmg>(0.157f, 0.5f), "15|50"},
        {"property_hitrat: at most 25.0", Described<LRAS_Assist_property_hitrat>(0.4f), "25.0"},
        {"property_hitrat below the bound", Described<LRAS_Assist_property_hitrat>(0.1f), "10.0"},
        {"the base: a1 in percent, one decimal", Described<LRAS_Assist_next_dmgup>(0.125f), "12.5"},
        {"the base, half away from zero", Described<LRAS_Assist_LinkBoth_dmgpush>(0.0625f), "6.3"},
    };
    for (const Form& form : forms) EXPECT_EQ(form.shows, form.expected) << form.name;
}

}  // namespace
