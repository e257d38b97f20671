#pragma once
// The 3D camera over the fight: a short shake of its aim when a weapon strikes, and a named
// move of the camera and its look point to a preset place and back when a weapon flies out. It
// sits on the camera object "FightCamera" under the camera root; the weapon cell reaches it
// through the global data:
//
//   if (GameFightCameraMgr* camera = GameFightCameraMgr::Global()) {
//       camera->PlayMove("weaponout");  // a weapon leaves its cell
//       camera->PlayShake();            // it strikes
//   }
//
// Creation (Awake): the camera's world position is kept in _cameraOrgPos; mLookPos is hung
// under the camera's parent, keeping its world position, which is kept in _LookOrgPos. Moves
// return to these two.
//
// Shake: PlayShake plays the first shake preset (none: nothing). hitShake kills a running shake
// without completing it and sets the offset to zero, then starts the engine's vector shake
// (engine/tween/ShakeTween.h) on _shakeOffset with duration = time, strength = power (no axis
// ever passes it), vibrato = rate, randomness 180 and the fade-out, eased by the curve when it
// has keys; when it completes the offset is zero and _tweenShake none. After every other
// update of the frame (LateUpdate) the camera looks at mLookPos's world position plus the
// camera's rotation applied to the offset while the offset's squared length is above 1e-6, else
// at mLookPos: the shake moves the aim, never the camera.
//
// Move: PlayMove(key) stops the running move routine, picks one of the presets with that key at
// random (one draw of engine::PresentationRandom, since the camera only shows; none without a
// match) and, when the camera object is active, starts RunMoveCfg(preset, true) on this component.
// The outward leg moves the camera to _cameraPos and mLookPos to _lookPos over _time
// (Simplemotion_PositionMove, progress = mAnimtionCure of elapsed / time, linear without keys),
// waits _time and starts the return leg as the new running routine: back to the creation positions
// over _returnTime, with the same curve. A new move stops the routine; each object's one position
// motion is taken over by the new move from where it stands. Hiding the camera object stops the
// move routine where it is.

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ShakeTween.h"
#include "game/fight/views/camera/CameraCfgs.h"

class GameFightCameraMgr : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> mLookPos;
    engine::Ref<engine::Camera> mCamera;
    std::vector<CameraShakeCfg> _shakeCfgs;
    std::vector<CameraMoveCfg> _moveCfgs;
    engine::Vector3 _shakeOffset;
    std::shared_ptr<engine::ShakeTween> _tweenShake;
    engine::Vector3 _cameraOrgPos;
    engine::Vector3 _LookOrgPos;
    engine::Coroutine mRunCoroutine;

    // The fight camera of the global data (MHGlobalData::mGamePlayCamera), or null.
    static GameFightCameraMgr* Global();

    void PlayShake();
    // `time`: seconds; `power`: the largest offset per camera axis; `rate`: direction changes
    // per second.
    void hitShake(float time, engine::Vector3 power, int rate, const engine::AnimationCurve& curve,
                  bool fadeOut);
    void updateShake();
    void PlayMove(const std::string& _name);
    engine::Routine RunMoveCfg(CameraMoveCfg _to, bool _isFrm);

    static constexpr float kShakeRandomness = 180.0f;

protected:
    void Awake() override;
    void LateUpdate() override { updateShake(); }
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(GameFightCameraMgr, (engine::MonoBehaviour),
                         (mLookPos, mCamera, _shakeCfgs, _moveCfgs), (), ())
};
