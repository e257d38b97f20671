/*
 * Checks how the fight camera aims, shakes and moves by stepping frames of 1/64 s and reading its
 * pose and running state. The fixture places a camera and a look point, and the camera keeps those
 * places as its home. A shake offsets only the aim, while a move carries both points to a preset
 * and back in a coroutine. The durations are whole numbers of frames, so a test can tell on which
 * frame a shake or a leg ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/fight/views/camera/GameFightCameraMgr.h"
#include "tests/game_fight/support/FightRunnerFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using engine::AnimationCurve;
using engine::GameObject;
using engine::Keyframe;
using engine::Vector3;
using testing_support::ScriptedPresentationRandom;
using testing_support::ScriptedRandom;

const Vector3 kCameraAt(0, 9, -9);
const Vector3 kLookAt(0, 0, 1);

// The camera root with "FightCamera" and its look point, as the game scene holds them.
class FightCameraTest : public fight_testing::FightRunnerFixture {
protected:
    void SetUp() override {
        FightRunnerFixture::SetUp();
        GameObject* root = GameObject::Create("GameCameraRoot");
        GameObject* object = GameObject::Create("FightCamera");
        object->transform()->SetParent(root->transform(), false);
        object->transform()->SetPosition(kCameraAt);
        GameObject* look = GameObject::Create("LookPos");
        look->transform()->SetParent(object->transform(), false);
        look->transform()->SetPosition(kLookAt);
        // The object stays inactive until its look point and camera are set, so the component does
        // not start up with either missing and can record both places on activation.
        object->SetActive(false);
        camera = object->AddComponent<GameFightCameraMgr>();
        camera->mLookPos = look->transform();
        camera->mCamera = object->AddComponent<engine::Camera>();
        object->SetActive(true);
    }
    Vector3 Position() const { return camera->transform()->position(); }
    Vector3 Look() const { return camera->mLookPos->position(); }
    // The key is fixed and the curve keeps its default; the test that checks points along the way
    // sets a curve of its own.
    static CameraMoveCfg Move(Vector3 to, Vector3 look, float time, float back) {
        CameraMoveCfg cfg;
        cfg._key = "weaponout";
        cfg._cameraPos = to;
        cfg._lookPos = look;
        cfg._time = time;
        cfg._returnTime = back;
        return cfg;
    }
    static void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }

    GameFightCameraMgr* camera = nullptr;
};

TEST_F(FightCameraTest, CreationKeepsBothPlacesAndHangsTheLookPointBesideTheCamera) {
    EXPECT_EQ(camera->_cameraOrgPos, kCameraAt);
    EXPECT_EQ(camera->_LookOrgPos, kLookAt);
    // Beside the camera instead of under it, the look point keeps its world place while the camera
    // moves or turns.
    EXPECT_EQ(camera->mLookPos->parent(), camera->transform()->parent());
    EXPECT_EQ(Look(), kLookAt);
    Step();
    // From (0, 9, -9) to (0, 0, 1) the aim runs along (0, -9, 10), scaled to length 1.
    ExpectNear(camera->transform()->forward(), (kLookAt - kCameraAt).normalized());

    // Creating a camera does not publish it: Global finds it only once the global data module
    // points to it.
    EXPECT_EQ(GameFightCameraMgr::Global(), nullptr);
    Global().mGamePlayCamera = camera;
    EXPECT_EQ(GameFightCameraMgr::Global(), camera);
}

TEST_F(FightCameraTest, AShakeMovesTheAimWithinItsStrengthForItsDurationThenReturnsToZero) {
    const Vector3 power(0.5f, 0.2f, 0.0f);
    // 0.3125 s is 20 frames: the tween is still there after frames 1 to 19 and gone after the
    // 20th.
    camera->hitShake(0.3125f, power, 18, AnimationCurve(), true);
    // The bounds in the loop would also hold for a shake that never moved anything, so this flag
    // proves that the aim did move.
    bool aimMoved = false;
    for (int frame = 1; frame < 20; ++frame) {
        Step();
        const Vector3 offset = camera->_shakeOffset;
        EXPECT_LE(std::fabs(offset.x), power.x + 1e-6f) << frame;
        EXPECT_LE(std::fabs(offset.y), power.y + 1e-6f) << frame;
        EXPECT_EQ(offset.z, 0.0f) << frame;
        EXPECT_EQ(Position(), kCameraAt) << frame;
        const Vector3 straight = (kLookAt - kCameraAt).normalized();
        if ((camera->transform()->forward() - straight).magnitude() > 1e-3f) aimMoved = true;
        ASSERT_TRUE(camera->_tweenShake) << frame;
    }
    EXPECT_TRUE(aimMoved);
    Step();
    EXPECT_EQ(camera->_shakeOffset, Vector3::zero);
    EXPECT_EQ(camera->_tweenShake, nullptr);
    Step();
    ExpectNear(camera->transform()->forward(), (kLookAt - kCameraAt).normalized());
}

TEST_F(FightCameraTest, ASecondHitRestartsAFullShakeFromZero) {
    camera->_shakeCfgs = {CameraShakeCfg{}, CameraShakeCfg{}};
    // The unequal lengths show which preset plays: with the second one the shake would still be
    // running at the end of the test.
    camera->_shakeCfgs[0]._time = 0.5f;
    camera->_shakeCfgs[1]._time = 3.0f;
    camera->PlayShake();
    // Sharing ownership keeps the first tween alive after the camera drops it, so it can still be
    // asked whether it was stopped.
    const std::shared_ptr<engine::ShakeTween> first = camera->_tweenShake;
    ASSERT_TRUE(first);
    StepSeconds(0.125);
    camera->PlayShake();
    EXPECT_FALSE(first->isActive());
    ASSERT_NE(camera->_tweenShake, first);
    EXPECT_EQ(camera->_tweenShake->elapsed(), 0.0f);
    StepSeconds(0.46875);  // 0.59375 s after the first hit: its shake would be over
    EXPECT_TRUE(camera->_tweenShake);
    // The second shake has now run 30 + 3 = 33 frames, past the 32 frames of its 0.5 s.
    StepSeconds(0.046875);  // 0.5 s after the second: the first preset's time, not the second's
    EXPECT_EQ(camera->_tweenShake, nullptr);
    EXPECT_EQ(camera->_shakeOffset, Vector3::zero);

    // Without presets PlayShake must return without starting a tween.
    camera->_shakeCfgs.clear();
    camera->PlayShake();
    EXPECT_EQ(camera->_tweenShake, nullptr);
}

TEST_F(FightCameraTest, AMoveGoesOutOnItsCurveAndComesBackToTheCreationPlaces) {
    const Vector3 out(2, 7, -6);
    const Vector3 look(1, 0, 2);
    CameraMoveCfg move = Move(out, look, 0.5f, 1.0f);
    move.mAnimtionCure = AnimationCurve::EaseInOut(0, 0, 1, 1);
    camera->_moveCfgs = {move};
    camera->PlayMove("weaponout");
    ASSERT_TRUE(camera->mRunCoroutine);

    // 8 of the outward leg's 32 frames, so the curve is read at 0.25, and the camera and look
    // point share that one factor.
    StepSeconds(0.125);
    const float outward = move.mAnimtionCure.Evaluate(0.25f);
    ExpectNear(Position(), kCameraAt + (out - kCameraAt) * outward);
    ExpectNear(Look(), kLookAt + (look - kLookAt) * outward);
    StepSeconds(0.375);
    ExpectNear(Position(), out);
    ExpectNear(Look(), look);
    // 32 of the return leg's 64 frames. The same curve runs forward again, now from the preset
    // towards home, so it is read at 0.5.
    StepSeconds(0.5);
    const float back = move.mAnimtionCure.Evaluate(0.5f);
    ExpectNear(Position(), out + (kCameraAt - out) * back);
    StepSeconds(0.5);
    ExpectNear(Position(), kCameraAt);
    ExpectNear(Look(), kLookAt);
    // The coroutine is checked one frame after the camera is home, which leaves it a frame to
    // finish.
    Step();
    EXPECT_FALSE(camera->mRunCoroutine);
}

TEST_F(FightCameraTest, AMoveIsPickedAtRandomAmongThePresetsOfItsKey) {
    camera->_moveCfgs = {Move(Vector3(1, 1, 1), kLookAt, 0.25f, 0.25f),
                         Move(Vector3(-3, 5, 0), kLookAt, 0.25f, 0.25f)};
    // The first preset gets another key, so the matching ones sit at indexes 1 and 2 and a pick
    // made over the whole list would show.
    camera->_moveCfgs.front()._key = "other";
    camera->_moveCfgs.push_back(Move(Vector3(4, 4, 4), kLookAt, 0.25f, 0.25f));
    for (const int pick : {0, 1}) {
        // The pick serves only the picture: the game's generator is left alone.
        ScriptedRandom game({0.5f});
        ScriptedPresentationRandom random({pick});
        camera->PlayMove("weaponout");
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(game.remaining(), 1u);
        StepSeconds(0.25);
        // The pick counts only the matching presets: 0 gives index 1 at (-3, 5, 0), and 1 gives
        // index 2 at (4, 4, 4).
        ExpectNear(Position(), camera->_moveCfgs[1 + static_cast<std::size_t>(pick)]._cameraPos);
        // The return takes 16 frames and this steps 32, so the next pass starts with no move
        // running.
        StepSeconds(0.5);
    }
    // This script holds no values, as an unknown key has nothing to pick from.
    ScriptedPresentationRandom none;
    camera->PlayMove("nothing");
    EXPECT_FALSE(camera->mRunCoroutine);
}

TEST_F(FightCameraTest, AHiddenCameraStopsItsMoveAndStartsNone) {
    camera->_moveCfgs = {Move(Vector3(4, 4, 4), kLookAt, 1.0f, 1.0f)};
    camera->PlayMove("weaponout");
    StepSeconds(0.25);
    camera->gameObject()->SetActive(false);
    // The empty error log at the end covers this call too: a move asked of a hidden camera is
    // dropped quietly.
    camera->PlayMove("weaponout");
    EXPECT_FALSE(camera->mRunCoroutine);
    camera->gameObject()->SetActive(true);
    // Longer than both 1 s legs together, so a move resumed on showing the camera would have
    // brought it home by now.
    StepSeconds(3.0);
    EXPECT_FALSE(camera->mRunCoroutine);
    EXPECT_NE(Position(), kCameraAt);  // stopped where it was, never returned
    EXPECT_TRUE(log_.errors().empty());
}

}  // namespace
