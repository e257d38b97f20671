// The popups' pattern over the game's scene: the show/hide states with and without an animation
// root, the hide callback called exactly once, and the one instance found, kept or made anew from
// its template (a closing copy counts as gone).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "game/data/global/MHGlobalData.h"
#include "game/screens/popups/FCanvas_TipsShow.h"
#include "game/screens/popups/FCanvas_TopInfo.h"
#include "game/screens/views/UICanvasCamera.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace screens_testing {
namespace {

// Starts the game for each test and collects in hides_ the names of the hide callbacks in the
// order they were called, so a missing, repeated or misplaced call shows up as a different list.
class FloatCanvasTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        StartGame();
        Step();
    }

    // The returned action holds a pointer to this fixture and must not be called after the test
    // object is gone.
    AFloatCanvas::Action Note(const std::string& name) {
        return [this, name] { hides_.push_back(name); };
    }

    std::vector<std::string> hides_;
};

// One step of a popup's life and what it leaves.
struct Step_ {
    enum { Show, Hide, AnimationEnd } what;
    // As the tables below show: 0 before the first Show, 1 opening, 2 open, 3 closing, 4 closed.
    int state;
    bool active;
    std::vector<std::string> hides;  // the callbacks called so far
};

// Without an animation root Show goes straight to 2 and Hide to 4; with one, they stop at 1 and 3
// until AnimationEnd completes the move. AnimationEnd in any other state must change nothing.
TEST_F(FloatCanvasTest, TheStateTableWithAndWithoutAnAnimationRoot) {
    struct Case {
        const char* name;
        bool animationRoot;
        std::vector<Step_> steps;
    };
    // Callbacks are named after the index of the Show that passed them, so "6" belongs to the Show
    // at step 6. In the second table that Show is followed by a Hide and another Show before the
    // closing ends: the popup opens again and "6" is never called.
    const std::vector<Case> cases{
        {"no root",
         false,
         {{Step_::AnimationEnd, 0, false, {}},
          {Step_::Show, 2, true, {}},
          {Step_::AnimationEnd, 2, true, {}},
          {Step_::Hide, 4, false, {"1"}},
          {Step_::Hide, 4, false, {"1"}},
          {Step_::AnimationEnd, 4, false, {"1"}},
          {Step_::Show, 2, true, {"1"}},
          {Step_::Hide, 4, false, {"1", "6"}}}},
        {"animation root",
         true,
         {{Step_::Show, 1, true, {}},
          {Step_::AnimationEnd, 2, true, {}},
          {Step_::AnimationEnd, 2, true, {}},
          {Step_::Hide, 3, true, {}},
          {Step_::AnimationEnd, 4, false, {"0"}},
          {Step_::AnimationEnd, 4, false, {"0"}},
          {Step_::Show, 1, true, {"0"}},
          {Step_::Hide, 3, true, {"0"}},
          {Step_::Show, 1, true, {"0"}},
          {Step_::AnimationEnd, 2, true, {"0"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hides_.clear();
        // The top message's base hide only deactivates: the same object all along.
        FCanvas_TopInfo& popup = *FCanvas_TopInfo::Instance();
        if (!c.animationRoot) popup.mAnimationRoot = nullptr;
        // A root whose animation the test plays by hand, calling AnimationEnd.
        if (c.animationRoot) popup.mAnimationRoot = popup.mMoveRoot->transform();
        int step = 0;
        for (const Step_& s : c.steps) {
            const int index = step++;
            SCOPED_TRACE(index);
            switch (s.what) {
                case Step_::Show:
                    popup.Show(Note(std::to_string(index)));
                    break;
                case Step_::Hide:
                    popup.Hide();
                    break;
                case Step_::AnimationEnd:
                    popup.AnimationEnd();
                    break;
            }
            EXPECT_EQ(popup.mCanvasState, s.state);
            EXPECT_EQ(popup.gameObject()->activeSelf(), s.active);
            EXPECT_EQ(hides_, s.hides);
        }
        // Destroyed at once, so that the next case's Instance() makes a fresh popup instead of
        // finding this one with its old state and changed root.
        engine::Object::DestroyImmediate(popup.gameObject());
    }
}

// The second Hide checks that the callback is used up by the first.
TEST_F(FloatCanvasTest, AShowOverAnEarlierOneDropsTheEarlierCallbackUncalled) {
    FCanvas_TopInfo& popup = *FCanvas_TopInfo::Instance();
    popup.Show(Note("a"));
    popup.Show(Note("b"));
    popup.Hide();
    popup.Hide();
    EXPECT_EQ(hides_, std::vector<std::string>{"b"});
}

TEST_F(FloatCanvasTest, TheFirstInstanceIsAnInactiveCopyOfTheTemplateUnderTheTopUI) {
    // Has to be asked before Instance(), which creates the copy; asking for null must not create
    // one itself.
    EXPECT_TRUE(FCanvas_TipsShow::InstanceIsNull());
    FCanvas_TipsShow* tips = FCanvas_TipsShow::Instance();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->gameObject()->name(), "FCanvas_TipsShow(Clone)");
    EXPECT_FALSE(tips->gameObject()->activeSelf());
    EXPECT_EQ(tips->transform()->parent(), MHGlobalData::instance()->mTopUI->transform());
    EXPECT_EQ(tips->mCanvasState, 0);
    EXPECT_FALSE(FCanvas_TipsShow::InstanceIsNull());
    EXPECT_FALSE(FCanvas_TipsShow::InstanceIsActive());
    // A hidden popup is still the instance, so a second call must return it and not make another
    // copy.
    EXPECT_EQ(FCanvas_TipsShow::Instance(), tips);

    // A null callback is allowed and simply means that nobody is told about the hide.
    tips->Show(nullptr);
    EXPECT_TRUE(FCanvas_TipsShow::InstanceIsActive());
    EXPECT_EQ(tips->GetComponent<engine::Canvas>()->worldCamera(), UICanvasCamera::Tagged());
}

TEST_F(FloatCanvasTest, AShowRightAfterAHideThatDestroysGetsANewCopy) {
    FCanvas_TipsShow* first = FCanvas_TipsShow::Instance();
    first->Show(Note("first"));
    // Taking the root away after the Show lets Hide finish at once, without a closing animation to
    // wait for.
    first->mAnimationRoot = nullptr;
    first->Hide();
    EXPECT_EQ(hides_, std::vector<std::string>{"first"});
    // The object is only marked here and still exists until the next frame, so reading it through
    // the raw pointer is valid at this point.
    EXPECT_TRUE(first->gameObject()->IsDestroyPending());
    EXPECT_TRUE(FCanvas_TipsShow::InstanceIsNull());

    FCanvas_TipsShow* second = FCanvas_TipsShow::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    second->Show(nullptr);
    // Taken before the frame that destroys the object: the reference then turns false, while the
    // raw pointer could no longer be used.
    engine::Ref<FCanvas_TipsShow> firstRef = first;
    Step();  // the sweep takes the first away, not the second
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(FCanvas_TipsShow::Instance(), second);
    EXPECT_TRUE(FCanvas_TipsShow::InstanceIsActive());
}

TEST_F(FloatCanvasTest, AnActiveCopyAlreadyInTheSceneIsTheInstance) {
    // Instantiates the template by hand before Instance() is ever called, so the lookup has to
    // search the scene before making a copy of its own.
    const auto* templateCopy =
        engine::Resources::Load<FCanvas_TipsShow>("Prefab/UI/FCanvas_TipsShow");
    FCanvas_TipsShow* placed = engine::Object::Instantiate(templateCopy);
    EXPECT_EQ(FCanvas_TipsShow::Instance(), placed);
}

// Unlike the state table, AnimationEnd is not called here; the template's own animation root has
// to bring it about as frames pass.
TEST_F(FloatCanvasTest, TheOpenAndCloseAnimationsEndOnTheirOwn) {
    FCanvas_TipsShow* tips = FCanvas_TipsShow::Instance();
    ASSERT_NE(tips->mAnimationRoot, nullptr);
    tips->Show(Note("tips"));
    EXPECT_EQ(tips->mCanvasState, 1);
    Step(10);  // 0.15 s
    EXPECT_EQ(tips->mCanvasState, 2);
    EXPECT_EQ(tips->mAnimationRoot->localScale(), engine::Vector3::one);

    // The popup destroys itself when closed, so its end is checked through this reference; tips is
    // not touched again once the closing may have finished.
    engine::Ref<FCanvas_TipsShow> ref = tips;
    tips->Hide();
    EXPECT_EQ(tips->mCanvasState, 3);
    Step(7);  // 0.12 s: closed in the 8th frame, and gone at its end
    // After seven frames the callback must still be waiting, which shows that it is called at the
    // end of the closing and not by Hide itself.
    EXPECT_EQ(hides_, std::vector<std::string>{});
    Step();
    EXPECT_EQ(hides_, std::vector<std::string>{"tips"});
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace screens_testing
