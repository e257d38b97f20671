// The guide's hooks: empty, a call does nothing; filled, each call reaches its own hook once,
// even when the hook replaces the hooks while it runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/popups/GuideHooks.h"

namespace {

// The hooks are static, so every test here shares them; the recording lambdas write into this
// object's calls_, where both the calls made and their order can be checked.
class GuideHooksTest : public ::testing::Test {
protected:
    // Installed lambdas capture this fixture, and without the clearing they would outlive it and
    // still be installed when the next test starts.
    void TearDown() override { GuideHooks::Clear(); }

    void InstallRecording() {
        GuideHooks::Install({.mCheckAndDestory = [this] { calls_.push_back("destroy"); },
                             .mCheckGuideFromSkill = [this] { calls_.push_back("skill"); },
                             .mCheckGuideFromMap = [this] { calls_.push_back("map"); }});
    }

    std::vector<std::string> calls_;
};

TEST_F(GuideHooksTest, EmptyHooksDoNothing) {
    GuideHooks::CheckAndDestory();
    GuideHooks::CheckGuideFromSkill();
    GuideHooks::CheckGuideFromMap();
    // One hook filled and two left empty: a call to an empty one must do nothing even though
    // something is installed.
    GuideHooks onlyTheMap;
    onlyTheMap.mCheckGuideFromMap = [this] { calls_.push_back("map"); };
    GuideHooks::Install(onlyTheMap);
    GuideHooks::CheckAndDestory();
    GuideHooks::CheckGuideFromSkill();
    EXPECT_TRUE(calls_.empty());
}

TEST_F(GuideHooksTest, EachCallReachesItsHookUntilCleared) {
    InstallRecording();
    GuideHooks::CheckGuideFromSkill();
    GuideHooks::CheckAndDestory();
    GuideHooks::CheckGuideFromMap();
    GuideHooks::Clear();
    GuideHooks::CheckAndDestory();
    // "destroy" appears once, since the call after Clear adds nothing.
    EXPECT_EQ(calls_, (std::vector<std::string>{"skill", "destroy", "map"}));
}

TEST_F(GuideHooksTest, AHookMayClearTheHooksWhileItRuns) {
    GuideHooks clearing;
    clearing.mCheckAndDestory = [this] {
        // The lambda clears the hooks it was called from and then still uses its captured this, so
        // the running copy has to outlive the clearing.
        GuideHooks::Clear();
        calls_.push_back("destroy, after clearing");
    };
    GuideHooks::Install(clearing);
    GuideHooks::CheckAndDestory();
    GuideHooks::CheckAndDestory();
    EXPECT_EQ(calls_, std::vector<std::string>{"destroy, after clearing"});
}

}  // namespace
