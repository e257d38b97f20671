// The small view behaviours: picture switches, the frame-by-frame picture in its three modes, the
// clip player that reports its events and its end, the timed hide and destroy, the touch filter,
// and the guards of each against empty lists and missing parts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/screens/views/AnimationEventCall.h"
#include "game/screens/views/AutoDestory.h"
#include "game/screens/views/AutoHide.h"
#include "game/screens/views/Billboard.h"
#include "game/screens/views/EasySpriteAnimtion.h"
#include "game/screens/views/MyGraphicRaycaster.h"
#include "game/screens/views/UIBttClickSound.h"
#include "game/screens/views/UISpriteSwaps.h"
#include "tests/engine/ui/UiInputFixture.h"
#include "tests/game_screens/support/ScreensFixture.h"

namespace {

using engine::GameObject;

// Builds bare objects without loading the game's scene, so a behaviour has just the parts that its
// test gives it. The frame counts below rest on steps of 1/64 s.
class ViewBehavioursTest : public testing_support::UiInputFixture {
protected:
    static GameObject* Object(const char* name) { return GameObject::Create(name); }

    static std::vector<engine::Ref<engine::Texture2D>> Frames(int count) {
        std::vector<engine::Ref<engine::Texture2D>> frames;
        for (int i = 0; i < count; ++i) {
            // The four blank colours fill the 2 × 2 texture. The content doesn't matter, as tests
            // tell frames apart by texture pointer.
            frames.emplace_back(engine::Texture2D::Create("frame" + std::to_string(i), 2, 2,
                                                          std::vector<engine::Color32>(4)));
        }
        return frames;
    }
};

TEST_F(ViewBehavioursTest, SpriteSwapsShowOnlyTheChosenPictureClampedToTheList) {
    auto* swaps = Object("Swaps")->AddComponent<UISpriteSwaps>();
    std::vector<GameObject*> pictures{Object("a"), Object("b"), Object("c")};
    for (GameObject* picture : pictures) swaps->mSpriteObjs.emplace_back(picture);
    struct Case {
        int index;
        int shown;
    };
    // Indices past either end are clamped: 7 shows the last picture, 2, and -3 shows the first, 0.
    // The -3 row comes last and leaves picture a showing for the empty-list check.
    for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{2, 2}, Case{7, 2}, Case{-3, 0}}) {
        swaps->SelectObj(c.index);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pictures[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown)
                << c.index << " " << i;
        }
    }
    swaps->mSpriteObjs.clear();
    swaps->SelectObj(0);  // nothing to show, nothing happens
    EXPECT_TRUE(pictures[0]->activeSelf());
}

TEST_F(ViewBehavioursTest, TheFramePictureStepsEveryPlayTimeAndEndsByItsMode) {
    struct Case {
        eSimpleAPlayMode mode;
        int afterLast;  // the frame after frame 3's time is over
        bool playing;
    };
    // Loop wraps from frame 3 to 0 and plays on; the other two modes both stay on frame 3 and
    // stop.
    for (const Case& c :
         {Case{eSimpleAPlayMode::Loop, 0, true}, Case{eSimpleAPlayMode::One, 3, false},
          Case{eSimpleAPlayMode::OneClamLast, 3, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameObject* object = Object("Anim");
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        auto* picture = object->AddComponent<EasySpriteAnimtion>();
        picture->mResourceList = Frames(4);
        picture->mMode = c.mode;
        picture->Play();
        // Four frames of 0.1 s each.
        EXPECT_FLOAT_EQ(picture->GetTotalTime(), 0.4f);
        // No Step has run yet: Play itself has to put the first frame on the renderer.
        ASSERT_NE(renderer->sprite(), nullptr);
        EXPECT_EQ(renderer->sprite()->texture(), picture->mResourceList[0].get());
        // 0.1 s a frame: the time passes it in the 7th frame of 1/64 s.
        std::vector<int> frames;
        // Six steps make 0.094 s and seven 0.109 s. The index is therefore read after steps 7, 14,
        // 21 and 28, once frames 1, 2, 3 and the mode's ending have been reached.
        for (int frame = 0; frame < 4 * 7; ++frame) {
            Step();
            if (frame % 7 == 6) frames.push_back(picture->runIndex());
        }
        EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, c.afterLast}));
        EXPECT_EQ(picture->isPlaying(), c.playing);
        EXPECT_EQ(renderer->sprite()->texture(),
                  picture->mResourceList[static_cast<std::size_t>(c.afterLast)].get());
    }
}

TEST_F(ViewBehavioursTest, TheFramePictureSetsAndStopsOnClampedFrames) {
    GameObject* object = Object("Anim");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto* picture = object->AddComponent<EasySpriteAnimtion>();
    picture->mResourceList = Frames(3);
    // With three frames the valid indices are 0 to 2, so 9 becomes 2 and -1 becomes 0.
    picture->SetFrame(9);
    EXPECT_EQ(picture->runIndex(), 2);
    engine::Sprite* third = renderer->sprite();
    picture->SetFrame(-1);
    EXPECT_EQ(picture->runIndex(), 0);
    picture->SetFrame(2);
    EXPECT_EQ(renderer->sprite(), third);  // a frame's sprite is made once
    picture->Play();
    // Seven steps pass the first 0.1 s and move the picture off frame 0, so that Stop(true) has
    // something to set back.
    Step(7);
    picture->Stop(true);
    EXPECT_EQ(picture->runIndex(), 0);
    EXPECT_FALSE(picture->isPlaying());
}

TEST_F(ViewBehavioursTest, TheGuardsLeaveEmptyListsAndMissingPartsAlone) {
    auto* empty = Object("Empty")->AddComponent<EasySpriteAnimtion>();
    empty->Play();
    empty->SetFrame(3);
    // 20 steps are about 0.31 s, time for three frame changes if the empty list were stepped
    // through.
    Step(20);
    EXPECT_EQ(empty->runIndex(), 0);

    auto* noRenderer = Object("NoRenderer")->AddComponent<EasySpriteAnimtion>();
    // Frames but no SpriteRenderer: playing, setting and stepping must simply get through without
    // one to draw on.
    noRenderer->mResourceList = Frames(2);
    noRenderer->Play();
    noRenderer->SetFrame(1);
    Step(10);

    // No Animation is assigned, so a request to play must not leave the component reporting that
    // it plays.
    auto* noClips = Object("NoClips")->AddComponent<AnimationEventCall>();
    noClips->PlayAnimation("open");
    EXPECT_FALSE(noClips->isPlaying());

    GameObject* faced = Object("Faced");
    faced->AddComponent<Billboard>();
    // Turned away from the default rotation, so that a Billboard resetting it would be noticed as
    // well as one turning it.
    faced->transform()->SetEulerAngles({0, 30, 0});
    const engine::Quaternion before = faced->transform()->rotation();
    Step(2);
    EXPECT_EQ(faced->transform()->rotation(), before);
}

class AnimationEventCallTest : public ViewBehavioursTest {
protected:
    // Builds a 0.5 s clip with one event half-way and an AnimationEventCall to play it. Reports
    // are collected as "type clip": the event's own parameter gives "hit open", and the clip's end
    // gives "e open".
    void SetUp() override {
        ViewBehavioursTest::SetUp();
        GameObject* object = Object("Clip");
        animation_ = object->AddComponent<engine::Animation>();
        // Keeps the clip from starting by itself, so that each report stems from a PlayAnimation
        // call.
        animation_->SetPlayAutomatically(false);
        auto clip = std::make_shared<engine::AnimationClip>("open");
        clip->SetLength(0.5f);
        engine::AnimationEvent hit;
        hit.time = 0.25f;
        hit.functionName = "EventAnimation";
        hit.stringParameter = "hit";
        clip->AddEvent(hit);
        animation_->AddClip(clip);
        call_ = object->AddComponent<AnimationEventCall>();
        call_->mAnimation = animation_;
        calls_.clear();
        call_->mEventCallBack = [this](const std::string& type, const std::string& name) {
            calls_.push_back(type + " " + name);
        };
    }

    // Kept besides call_ so that a test can stop the clip directly, without call_ being told.
    engine::Animation* animation_ = nullptr;
    AnimationEventCall* call_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(AnimationEventCallTest, TheClipsEventsThenItsEndOnceAreReported) {
    call_->PlayAnimation("open");
    EXPECT_TRUE(call_->isPlaying());
    call_->PlayAnimation("open");  // ignored while playing
    // 64 steps are 1 s, twice the clip's length, so an end reported a second time would show up in
    // the list.
    Step(64);
    EXPECT_EQ(calls_, (std::vector<std::string>{"hit open", "e open"}));
    EXPECT_FALSE(call_->isPlaying());
}

TEST_F(AnimationEventCallTest, AStoppedClipEndsAtOnceAndAMissingOneIsIgnored) {
    // No clip of this name was added, so nothing starts and the "open" call after it isn't taken
    // for one made while playing.
    call_->PlayAnimation("close");
    EXPECT_FALSE(call_->isPlaying());
    call_->PlayAnimation("open");
    // Two steps are 0.03 s, well before the event at 0.25 s, which is why no "hit open" is
    // expected.
    Step(2);
    animation_->Stop();
    // A single frame has to be enough to notice the stop and report the end.
    Step();
    EXPECT_EQ(calls_, std::vector<std::string>{"e open"});
    Step(64);  // the length's check was cancelled
    EXPECT_EQ(calls_, std::vector<std::string>{"e open"});
}

TEST_F(ViewBehavioursTest, TimedHideRestartsOnEveryShowAndTimedDestroyEnds) {
    GameObject* hidden = Object("Hidden");
    // Hidden before AutoHide is added, so that the run begins with the SetActive(true) below, once
    // mLeftTime has been set.
    hidden->SetActive(false);
    auto* hide = hidden->AddComponent<AutoHide>();
    hide->mLeftTime = 0.25f;  // 16 frames
    hidden->SetActive(true);
    // 15 steps are 0.234 s, just short of the time; the two after them make 0.266 s, just past it.
    Step(15);
    EXPECT_TRUE(hidden->activeSelf());
    Step(2);
    EXPECT_FALSE(hidden->activeSelf());
    hidden->SetActive(true);  // shown again: the same time over again
    Step(15);
    EXPECT_TRUE(hidden->activeSelf());
    hide->StartRun();  // restarted half-way
    // 25 steps since the object was shown but 10 since StartRun: without the restart it would be
    // gone by now. The next 8 make 18, past the 16 of the new run.
    Step(10);
    EXPECT_TRUE(hidden->activeSelf());
    Step(8);
    EXPECT_FALSE(hidden->activeSelf());

    struct Case {
        float seconds;
        int framesAlive;
    };
    // framesAlive is the step that finds the object gone: 0.25 s lasts through 16 steps and ends
    // by the 17th. A negative time means no wait, not an endless life: the object outlasts one
    // step and is gone after the second.
    for (const Case& c : {Case{0.25f, 17}, Case{-1.0f, 2}}) {
        GameObject* doomed = Object("Doomed");
        doomed->AddComponent<AutoDestory>()->mLeftTime = c.seconds;
        // The Ref turns false once the object is destroyed, which a plain pointer couldn't show.
        const engine::Ref<GameObject> ref = doomed;
        Step(c.framesAlive - 1);
        EXPECT_TRUE(ref) << c.seconds;
        Step();
        EXPECT_FALSE(ref) << c.seconds;
    }
}

TEST_F(ViewBehavioursTest, TheTouchFilterLetsOnlyItsBackgroundBeTouchedWhileBanned) {
    // Page lies outside the filter's canvas, Bg and Hint inside it, so the ban is tried on
    // pictures of both kinds.
    AddImage("Page", {0, 0}, {600, 600});
    auto* filter = AddPanel("Guide")->gameObject();
    filter->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
    auto* guide = filter->AddComponent<MyGraphicRaycaster>();
    engine::Image* bg =
        AddImage("Bg", {0, 0}, {400, 400}, filter->GetComponent<engine::RectTransform>());
    AddImage("Hint", {0, 0}, {200, 200}, filter->GetComponent<engine::RectTransform>());
    guide->bg = bg->gameObject();

    const auto hits = [this] {
        engine::PointerEventData data;
        // All three pictures are centred here, so without the filter one touch reaches every one
        // of them.
        data.position = Screen({0, 0});
        std::vector<engine::RaycastResult> results;
        eventSystem->RaycastAll(&data, results);
        std::vector<std::string> names;
        for (const engine::RaycastResult& hit : results) names.push_back(hit.gameObject->name());
        // Sorted by name because the test asks which pictures are hit, not in what order.
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(hits(), (std::vector<std::string>{"Bg", "Hint", "Page"}));
    // Set between two casts with nothing rebuilt: the ban has to act from the next cast on,
    // dropping Hint above the background as well as Page.
    guide->ban = true;
    EXPECT_EQ(hits(), std::vector<std::string>{"Bg"});
}

// Uses the game's fixture instead of the bare one above, because the click needs the running
// game's sound and the recording audio behind TakeSounds.
class ClickSoundTest : public screens_testing::ScreensFixture {};

TEST_F(ClickSoundTest, AClickPlaysTheNormalClickSound) {
    StartPlaying();
    auto* sound = GameObject::Create("Button")->AddComponent<UIBttClickSound>();
    engine::PointerEventData click;
    // The handler is called directly, so no canvas, picture or hit test is involved.
    sound->OnPointerClick(&click);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{UIBttClickSound::kClickSound});
}

}  // namespace
