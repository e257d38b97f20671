/*
 * Moves a light between two presets over time. RunLeg steps through the frames and hands each
 * fraction to SetLightData, while Play replaces the routine held in mRunCoroutine. Awake looks up
 * the light that the legs change.
 */
#include "game/fight/views/light/LightActionsBase.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CF_REFLECT(LightActionsBase);

using engine::Mathf;

void LightActionsBase::Awake() {
    mCurrentLight = gameObject()->GetComponent<engine::Light>();
}

void LightActionsBase::SetLightData(const LightActionCfg& _from, const LightActionCfg& _to,
                                    float _lerp) {
    if (!mCurrentLight) return;
    mCurrentLight->SetColor(engine::Color::Lerp(_from._color, _to._color, _lerp));
    mCurrentLight->SetRange(Mathf::Lerp(_from._range, _to._range, _lerp));
    mCurrentLight->SetIntensity(Mathf::Lerp(_from._intensity, _to._intensity, _lerp));
    transform()->SetLocalPosition(engine::Vector3::Lerp(_from._pos, _to._pos, _lerp));
}

engine::Routine LightActionsBase::RunLeg(LightActionCfg _from, LightActionCfg _to,
                                         float _alllength) {
    float t = 0.0f;
    // The condition also guards the division, since a length of zero never enters the loop. A 1 s
    // leg with 0.4 s frames applies 0, 0.4 and 0.8, and the line after the loop supplies the exact
    // end.
    while (t < _alllength) {
        SetLightData(_from, _to, t / _alllength);
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    SetLightData(_from, _to, 1.0f);
}

void LightActionsBase::Play(engine::Routine routine) {
    if (mRunCoroutine) StopCoroutine(mRunCoroutine);
    mRunCoroutine = StartCoroutine(std::move(routine));
}
