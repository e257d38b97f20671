/*
 * Aims the fight camera at its look point and plays two effects on top. A shake tween writes only
 * _shakeOffset, which updateShake turns into an aim at each LateUpdate; a move shifts the camera
 * and the look point through RunMoveCfg, out and then back to the positions stored by Awake. Each
 * effect has its own running handle, so a shake can play during a move.
 */
#include "game/fight/views/camera/GameFightCameraMgr.h"

#include <optional>

#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "framework/utils/motion/Simplemotion_Moves.h"
#include "game/data/global/MHGlobalData.h"

CF_REFLECT(GameFightCameraMgr);

using engine::Vector3;

namespace {

// A curve without keys is none.
OptionalCurve CurveOrNone(const engine::AnimationCurve& curve) {
    if (curve.length() == 0) return std::nullopt;
    return curve;
}

}  // namespace

GameFightCameraMgr* GameFightCameraMgr::Global() {
    MHGlobalData* data = MHGlobalData::instance();
    return data ? data->mGamePlayCamera.As<GameFightCameraMgr>().get() : nullptr;
}

void GameFightCameraMgr::Awake() {
    _cameraOrgPos = transform()->position();
    if (!mLookPos) return;
    // Beside the camera, not below it, the look point stays put when the camera moves or turns.
    mLookPos->SetParent(transform()->parent(), true);
    _LookOrgPos = mLookPos->position();
}

void GameFightCameraMgr::OnDestroy() {
    // The shake runs in a routine of its own and writes through this component.
    if (_tweenShake) _tweenShake->Kill(false);
    _tweenShake.reset();
}

void GameFightCameraMgr::PlayShake() {
    if (_shakeCfgs.empty()) return;
    const CameraShakeCfg& first = _shakeCfgs.front();
    hitShake(first._time, first._power, first._shakeRate, first.mAnimtionCure, true);
}

void GameFightCameraMgr::hitShake(float time, Vector3 power, int rate,
                                  const engine::AnimationCurve& curve, bool fadeOut) {
    // A killed shake does not reach OnComplete, so the offset is cleared here.
    if (_tweenShake && _tweenShake->isActive()) {
        _shakeOffset = Vector3::zero;
        _tweenShake->Kill(false);
    }
    const engine::Ref<GameFightCameraMgr> self(this);
    auto read = [self] { return self ? self->_shakeOffset : Vector3::zero; };
    auto write = [self](Vector3 offset) {
        if (self) self->_shakeOffset = offset;
    };
    _tweenShake = engine::ShakeTween::Start(read, write,
                                            {.duration = time,
                                             .strength = power,
                                             .vibrato = rate,
                                             .randomness = kShakeRandomness,
                                             .fadeOut = fadeOut});
    if (const OptionalCurve ease = CurveOrNone(curve)) _tweenShake->SetEase(*ease);
    _tweenShake->OnComplete([self] {
        if (!self) return;
        self->_shakeOffset = Vector3::zero;
        self->_tweenShake.reset();
    });
}

void GameFightCameraMgr::updateShake() {
    if (!mLookPos) return;
    const Vector3 look = mLookPos->position();
    // The limit is on the squared length: an offset of 0.0005 gives 2.5e-7 and is ignored, 0.002
    // gives 4e-6 and counts.
    if (_shakeOffset.sqrMagnitude() > 1e-6f) {
        // The rotation turns the offset from camera axes to world axes: with the camera turned
        // half round y, (0.1, 0, 0) becomes (-0.1, 0, 0).
        transform()->LookAt(look + transform()->rotation() * _shakeOffset);
    } else {
        transform()->LookAt(look);
    }
}

void GameFightCameraMgr::PlayMove(const std::string& _name) {
    std::vector<const CameraMoveCfg*> named;
    for (const CameraMoveCfg& cfg : _moveCfgs) {
        if (cfg._key == _name) named.push_back(&cfg);
    }
    // Stopped before the new start, so the old move's waiting return leg cannot pull the camera
    // back in the middle of the new move.
    if (mRunCoroutine) StopCoroutine(mRunCoroutine);
    mRunCoroutine = {};
    if (named.empty()) return;
    const CameraMoveCfg& chosen = *named[static_cast<std::size_t>(
        engine::PresentationRandom::Range(0, static_cast<int>(named.size())))];
    if (gameObject()->activeInHierarchy()) mRunCoroutine = StartCoroutine(RunMoveCfg(chosen, true));
}

// The preset comes by value, so the routine has its own copy to use after the wait, whatever
// happens to _moveCfgs.
engine::Routine GameFightCameraMgr::RunMoveCfg(CameraMoveCfg _to, bool _isFrm) {
    const Vector3 cameraTarget = _isFrm ? _to._cameraPos : _cameraOrgPos;
    const Vector3 lookTarget = _isFrm ? _to._lookPos : _LookOrgPos;
    const float time = _isFrm ? _to._time : _to._returnTime;
    const OptionalCurve curve = CurveOrNone(_to.mAnimtionCure);
    Simplemotion_PositionMove::Create(gameObject(), cameraTarget, time, curve, {});
    if (mLookPos) {
        Simplemotion_PositionMove::Create(mLookPos->gameObject(), lookTarget, time, curve, {});
    }
    co_await engine::WaitForSeconds{time};
    // The second leg gets false, so it waits and ends without starting a third.
    if (_isFrm) mRunCoroutine = StartCoroutine(RunMoveCfg(std::move(_to), false));
}
