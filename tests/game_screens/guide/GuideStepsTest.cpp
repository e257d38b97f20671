// The guide's steps on the game's scene with the real screens: for each saved index and
// precondition, whether the check shows an overlay, after how many frames, what it shows, and the
// index it saves at once; a target rebuilt away before the timer fires; two checks in one frame
// at index 6; the touch rectangle letting a touch through only inside it; the sliding finger. The
// map's steps shown are played in the level-6 session (tests/app/GuideSessionTest.cpp).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/screens/guide/FCanvas_Guide.h"
#include "game/screens/guide/GuideSteps.h"
#include "game/screens/guide/GuideTouchHoles.h"
#include "tests/game_screens/charge/ChargePageFixture.h"

namespace screens_testing {
namespace {

using Check = GuideSteps::Check;

constexpr const char* kNewSlotsText = "通过关卡就可以升级附魔阵，可以解锁更多的武器槽和技能槽。";
constexpr const char* kHelpText = "点击问号，可以查看更多的玩法说明。";
constexpr const char* kRangeText =
    "点击范围按钮，可以总览每个武器攻击的范围，和锁敌的规则。合理搭配武器和技能才能达到有效的清怪"
    "。";

// The skill page open on a new player's bag, the guide quiet until a case sets its index.
class GuideStepsTest : public ChargePageFixture {
protected:
    static void RunCheck(Check check) {
        switch (check) {
            case Check::Main:
                FCanvas_Guide::CheckGuideFromMain();
                break;
            case Check::Skill:
                FCanvas_Guide::CheckGuideFromSkill();
                break;
            case Check::Map:
                FCanvas_Guide::CheckGuideFromMap();
                break;
        }
    }
    static int StoredIndex() {
        return nlohmann::json::parse(StoredSave())["GameSave_Common"]["mPlayerSave"]["mGuideIndex"]
            .get<int>();
    }
    // Frames played until an overlay shows, at most `limit`; -1 when none showed.
    int FramesToOverlay(int limit = 12) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (FCanvas_Guide::InstanceIsActive()) return frame;
            Step();
        }
        return -1;
    }
    // The overlays on the scene's top UI root, alive and shown.
    static int OverlaysShown() {
        int shown = 0;
        const engine::Transform* top = MHGlobalData::instance()->mTopUI->transform();
        for (int i = 0; i < top->childCount(); ++i) {
            const engine::GameObject* child = top->GetChild(i)->gameObject();
            if (child->GetComponent<FCanvas_Guide>() && child->activeSelf() &&
                !child->IsDestroyPending()) {
                ++shown;
            }
        }
        return shown;
    }
    // What the overlay shows: the touch rectangle's size, the finger's angle, the box's text and
    // the mask; and whether the rectangle stands over `target` (its middle on the target's).
    static std::string Look(const engine::Component* target) {
        const FCanvas_Guide& guide = *FCanvas_Guide::Instance();
        const engine::Vector2 size = guide.mColliders->sizeDelta();
        const float angle = guide.mFingerRotate->transform()->localEulerAngles().z;
        std::string look = std::to_string(std::lround(size.x)) + "x" +
                           std::to_string(std::lround(size.y)) + " " +
                           std::to_string(std::lround(angle)) + "°";
        if (guide.mInfoBoxRoot->activeSelf()) look += " \"" + guide.mBoxText->text() + "\"";
        if (guide.ShelterMask->activeSelf()) look += " veil";
        if (target && Distance(Middle(*guide.mColliders), Middle(*target)) > 0.5f) {
            look += " off its target";
        }
        return look;
    }
    static engine::Vector3 Middle(const engine::Component& ui) {
        std::array<engine::Vector3, 4> corners;
        engine::RectTransform::Of(ui.transform())->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    static float Distance(engine::Vector3 a, engine::Vector3 b) {
        return std::hypot(a.x - b.x, a.y - b.y);
    }
    // No overlay left: the last one hidden (the guide over, so that its hide chooses no step)
    // and gone at the end of its frame.
    void ClearOverlay() {
        Common().mPlayerSave.mGuideIndex = FCanvas_Guide::kStepCount;
        FCanvas_Guide::CheckAndDestory();
        Step();
    }
    // The guide at that index, the current level at that level, both saved.
    void SetGuide(int index, int level) {
        Common().mPlayerSave.mGuideIndex = index;
        Common().mLevelSave.mLevel = level;
        GameSaveMgr::Instance().SaveAll();
    }
    static const ChaSkillGridEditor* FirstThirdRowCell() {
        for (const auto& cell : Page().mChargeModelEditor->ChargeMachineRes()->mAllSkill) {
            if (cell->mUniquePos.y == 3) return cell.get();
        }
        return nullptr;
    }
    void OpenTheMap() {
        TabBar().GetTab(eGameTopTable::Map)->ClickEvent();
        Step(2);
    }
    void PlaceStartingWeapon() { Layout({{{0, 1}, Bag().mListBagWeapon.front()._Guid}}); }
};

TEST_F(GuideStepsTest, EachIndexShowsItsStepWhenItsCheckFindsThePreconditionMet) {
    struct Case {
        const char* name;
        int index;
        int level;
        Check check;
        std::function<void()> arrange;  // may be empty
        // What the step points at, for the rectangle's place; none for the bands of steps 1, 3.
        std::function<const engine::Component*()> target;
        int frames;  // until the overlay shows; -1: none shows
        int next;    // the index after the check, saved at once
        std::string look;
    };
    const auto tab = [](eGameTopTable type) {
        return [type]() -> const engine::Component* { return TabBar().GetTab(type); };
    };
    const auto none = []() -> const engine::Component* { return nullptr; };
    const std::vector<Case> cases{
        {"a new player", 0, 1, Check::Main, {}, tab(eGameTopTable::Skill), 0, 1, "150x150 0°"},
        {"step 0 is not the skill page's", 0, 1, Check::Skill, {}, none, -1, 0, ""},
        {"the weapon onto the machine", 1, 1, Check::Skill, {}, none, 4, 2, "2000x1309 0°"},
        {"step 1 is not the main screen's", 1, 1, Check::Main, {}, none, -1, 1, ""},
        {"the bag's skill tab",
         2,
         1,
         Check::Skill,
         {},
         [] { return static_cast<const engine::Component*>(Page().mBpTab_Skill.get()); },
         7,
         3,
         "180x150 180°"},
        {"the skill onto the machine", 3, 1, Check::Skill, {}, none, 7, 4, "2000x904 0°"},
        {"an unchanged formation", 4, 1, Check::Skill, {}, none, -1, 4, ""},
        {"a changed formation", 4, 1, Check::Skill, [this] { PlaceStartingWeapon(); },
         [] { return static_cast<const engine::Component*>(Page().mBtnSaveDeploy.get()); }, 7, 5,
         "150x150 0°"},
        {"the machine's third row",
         5,
         1,
         Check::Skill,
         {},
         [] { return static_cast<const engine::Component*>(FirstThirdRowCell()); },
         0,
         6,
         std::string("2000x250 0° \"") + kNewSlotsText + "\" veil"},
        {"the help button",
         6,
         1,
         Check::Skill,
         {},
         [] { return static_cast<const engine::Component*>(Page().mGuideBtn->transform()); },
         7,
         7,
         std::string("120x120 0° \"") + kHelpText + "\""},
        {"the range button at level 4", 7, 4, Check::Skill, {}, none, -1, 7, ""},
        {"the range button at level 5",
         7,
         5,
         Check::Skill,
         {},
         [] { return static_cast<const engine::Component*>(Page().mScopeLegend.get()); },
         0,
         8,
         std::string("150x150 90° \"") + kRangeText + "\""},
        {"the Map tab at level 5", 8, 5, Check::Main, {}, none, -1, 8, ""},
        {"the Map tab at level 6",
         8,
         6,
         Check::Main,
         {},
         tab(eGameTopTable::Map),
         0,
         9,
         "150x150 0°"},
        {"step 8 is not the skill page's", 8, 6, Check::Skill, {}, none, -1, 8, ""},
        // On the map page of the pack, whose first level has one location.
        {"a current level of one location", 9, 1, Check::Map, [this] { OpenTheMap(); }, none, -1, 9,
         ""},
        {"the enemy without the level details", 10, 1, Check::Map, {}, none, -1, 10, ""},
        {"the go-to button without the level details", 11, 1, Check::Map, {}, none, -1, 11, ""},
        {"the guide over: main", 12, 16, Check::Main, {}, none, -1, 12, ""},
        {"the guide over: skill", 12, 16, Check::Skill, {}, none, -1, 12, ""},
        {"the guide over: map", 13, 16, Check::Map, {}, none, -1, 13, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layout({});
        ClearOverlay();
        SetGuide(c.index, c.level);
        if (c.arrange) c.arrange();
        RunCheck(c.check);
        EXPECT_EQ(Common().mPlayerSave.mGuideIndex, c.next);
        EXPECT_EQ(StoredIndex(), c.next);
        EXPECT_EQ(FramesToOverlay(), c.frames);
        EXPECT_EQ(FCanvas_Guide::InstanceIsActive() ? Look(c.target()) : "", c.look);
    }
    EXPECT_TRUE(log_.errors().empty()) << testing::PrintToString(log_.errors());
}

TEST_F(GuideStepsTest, ATargetRebuiltAwayBeforeItsTimerShowsNothingAndTheIndexStaysAdvanced) {
    SetGuide(1, 1);
    FCanvas_Guide::CheckGuideFromSkill();
    Page().AllReset();  // the machine view is made again: the cell the step held is gone
    EXPECT_EQ(FramesToOverlay(), -1);
    EXPECT_EQ(Common().mPlayerSave.mGuideIndex, 2);
    EXPECT_EQ(StoredIndex(), 2);
}

TEST_F(GuideStepsTest, TwoChecksInOneFrameAtIndexSixShowOneFreshOverlay) {
    SetGuide(5, 1);
    FCanvas_Guide::CheckGuideFromSkill();  // the third row's hint, index 6
    ASSERT_TRUE(FCanvas_Guide::InstanceIsActive());
    const engine::Ref<FCanvas_Guide> thirdRow = FCanvas_Guide::Instance();
    // A bag tab chosen: the hint closed (its Hide at index 6 chooses the help step), then the
    // page's own check, at index 7 and level 1, which shows nothing.
    FCanvas_Guide::CheckAndDestory();
    FCanvas_Guide::CheckGuideFromSkill();
    EXPECT_EQ(Common().mPlayerSave.mGuideIndex, 7);
    EXPECT_EQ(FramesToOverlay(), 7);
    EXPECT_EQ(OverlaysShown(), 1);
    EXPECT_FALSE(thirdRow) << "the closed hint is gone";
    EXPECT_EQ(FCanvas_Guide::Instance()->mBoxText->text(), kHelpText);
    EXPECT_FALSE(FCanvas_Guide::Instance()->ShelterMask->activeSelf());
}

TEST_F(GuideStepsTest, OnlyTouchesInsideTheRectangleGetThrough) {
    SetGuide(0, 1);
    FCanvas_Guide::CheckGuideFromMain();
    const FCanvas_Guide& guide = *FCanvas_Guide::Instance();
    const GuideTouchHoles& holes = *guide.GetComponentInChildren<GuideTouchHoles>();
    const engine::Camera* camera = MHGlobalData::instance()->mUICamera.get();
    const auto screen = [camera](engine::Vector3 world) {
        const engine::Vector3 at = camera->WorldToScreenPoint(world);
        return engine::Vector2{at.x, at.y};
    };
    const engine::Vector3 middle = Middle(*guide.mColliders);
    // Valid: the blocker is hit and the touch stops there.
    EXPECT_FALSE(holes.IsRaycastLocationValid(screen(middle), camera));
    EXPECT_FALSE(holes.IsRaycastLocationValid(screen(middle + engine::Vector3{70, 70, 0}), camera));
    EXPECT_TRUE(holes.IsRaycastLocationValid(screen(middle + engine::Vector3{80, 0, 0}), camera));
    EXPECT_TRUE(holes.IsRaycastLocationValid(screen(Middle(*TabBar().GetTab(eGameTopTable::Role))),
                                             camera));
    // A hidden rectangle opens nothing.
    guide.mColliders->gameObject()->SetActive(false);
    EXPECT_TRUE(holes.IsRaycastLocationValid(screen(middle), camera));
}

TEST_F(GuideStepsTest, TheFingerSlidesFromTheCardToTheCellAgainAndAgain) {
    SetGuide(1, 1);
    FCanvas_Guide::CheckGuideFromSkill();
    ASSERT_EQ(FramesToOverlay(), 4);
    const engine::Transform& finger = *FCanvas_Guide::Instance()->mFingerRoot->transform();
    const engine::Vector3 card = Middle(*Page().mBagPackWeaponRoot->GetFirstWeapon());
    const engine::Vector3 cell = Middle(WeaponCell(0));
    EXPECT_LT(Distance(finger.position(), card), 20.0f);
    Step(40);  // 0.625 s: about half way
    EXPECT_NEAR(Distance(finger.position(), card), Distance(card, cell) * 0.5f, 30.0f);
    Step(40);  // 1.25 s: at the cell, and off again from the card
    EXPECT_LT(Distance(finger.position(), card), 30.0f);
}

}  // namespace
}  // namespace screens_testing
