/*
 * Shows one link as a sprite whose cutoff follows the charge, with a moving effect at the front
 * and break effects on release. CreatePath sets the line's scale, which SetLineValue later reads
 * back as its length, so the path has to be laid out before values are shown. SetLine and the
 * ChargeHide routine share the sprite's alpha and active state, so at most one fade may run at a
 * time.
 */
#include "game/fight/machine/ChaLinkLine.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "framework/utils/effect/ToolEffectPlay.h"
#include "framework/utils/ex/Ex_GameObject.h"

CF_REFLECT(ChaLinkLine);

namespace {

constexpr float kQuickStopSeconds = 0.05f;

}  // namespace

void ChaLinkLine::Awake() {
    _sprRender = Ex_GameObject::FindComponentInChild<engine::SpriteRenderer>(mChargeImg);
    ToolEffectPlay::StopEffectAndHide(mMoveEft, kQuickStopSeconds);
    ToolEffectPlay::StopEffectsAndHide(mBreakEftRoot, kQuickStopSeconds);
    mChargeValue = 0.0f;
}

void ChaLinkLine::Init() {
    if (mChargeImg) Ex_GameObject::to(mChargeImg, false);
}

void ChaLinkLine::CreatePath(float width, float height) {
    if (mLineObj) mLineObj->transform()->SetLocalScale({width, height, 1.0f});
    CreateBreaks(height);
}

void ChaLinkLine::CreateBreaks(float height) {
    if (!mBreakEftSingle) return;
    engine::Transform* single = mBreakEftSingle->transform();
    single->SetLocalPosition(engine::Vector3::zero);
    // A height of 1.6 gives int(3.2) + 1 = 4: the template at 0 and copies at 0.5, 1.0 and 1.5.
    const int count = engine::Mathf::TruncToInt(2.0f * height) + 1;
    for (int index = 1; index < count; ++index) {
        engine::GameObject* copy =
            engine::Object::Instantiate(mBreakEftSingle.get(), single->parent());
        copy->transform()->SetLocalRotation(single->localRotation());
        copy->transform()->SetLocalPosition(
            {0.0f, kBreakSpacing * static_cast<float>(index), 0.0f});
    }
}

void ChaLinkLine::SetLineValue(float value) {
    const float fill = engine::Mathf::Clamp01(value);
    mChargeValue = fill;
    if (engine::Application::isHeadless()) return;  // the rest only shows
    if (_sprRender) {
        if (engine::Material* material = _sprRender->material()) {
            // The cutoff runs against the fill: a fill of 0.25 sets 0.75, and a full line sets 0.
            material->SetFloat("_Cutoff", 1.0f - fill);
        }
    }
    if (mMoveEft && mLineObj) {
        const float length = mLineObj->transform()->localScale().y;
        mMoveEft->transform()->SetLocalPosition({0.0f, length * value, 0.0f});
    }
}

void ChaLinkLine::SetLine(bool visible) {
    if (!_sprRender) return;
    // Read before the sprite is switched on below; afterwards a hidden line could not be told from
    // a shown one. A line still fading counts as shown, so releasing it again restarts the fade
    // from full alpha.
    const bool wasShown = mChargeImg && mChargeImg->activeSelf();
    if (mChargeImg) Ex_GameObject::to(mChargeImg, true);
    // A fade left running would go on lowering the alpha and then hide the sprite that was just
    // shown.
    if (mChargeHideCoroutine) StopCoroutine(mChargeHideCoroutine);
    if (visible) {
        SetFillColor(1.0f);
        ToolEffectPlay::PlayEffectAndLoop(mMoveEft);
        return;
    }
    if (!wasShown) return;
    SetFillColor(1.0f);
    if (gameObject()->activeInHierarchy()) {
        mChargeHideCoroutine = StartCoroutine(ChargeHide(kReleaseSeconds));
    }
    ToolEffectPlay::StopEffectAndHide(mMoveEft, kReleaseSeconds);
    ToolEffectPlay::PlayEffectsAndHide(mBreakEftRoot);
}

void ChaLinkLine::StopEft() {
    ToolEffectPlay::StopEffectAndHide(mMoveEft, kQuickStopSeconds);
}

void ChaLinkLine::SetFillColor(float alpha) {
    _sprRender->SetColor(engine::Color(1.0f, 1.0f, 1.0f, std::max(0.0f, alpha)));
}

// Fades from the current alpha by deltaTime / seconds a frame: with 0.5 s and frames of 0.02 s
// each step takes 0.04, about 25 frames from full. The last step may go below 0, which
// SetFillColor clamps. Without a renderer the loop is skipped and the sprite object is hidden at
// once.
engine::Routine ChaLinkLine::ChargeHide(float seconds) {
    float alpha = _sprRender ? _sprRender->color().a : 0.0f;
    while (alpha > 0.0f) {
        alpha -= engine::Time::deltaTime() / seconds;
        if (_sprRender) SetFillColor(alpha);
        co_await engine::NextFrame{};
    }
    if (mChargeImg) Ex_GameObject::to(mChargeImg, false);
}
