/*
 * Drives the view of a weapon cell through cooling, charging and return: the weapon model, its
 * animations, the looping effects and the energy bar. Process_Cool builds a fresh model from the
 * run data, and Process_Charge and Process_Return then work on that same model. The model and its
 * animator control are replaced together, and the calls that use them do nothing while they are
 * null. Clips that end report back to AnimationEndCall, which moves the model on to an idle clip.
 */
#include "game/fight/machine/ChaWeaponGrid.h"

#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "framework/utils/effect/ToolEffectPlay.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/motion/TweenMotion_TweenBase.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/factory/GameTool_CreateFactory.h"
#include "game/data/resource/GameTool_Resource.h"

CF_REFLECT(ChaWeaponGrid);

// Runs during static initialisation, so the layer has its name before SetWeaponLayer asks for it
// by name.
[[maybe_unused]] static const bool kFightLayerNamed =
    engine::LayerMask::SetLayerName(ChaWeaponGrid::kFightLayerIndex, ChaWeaponGrid::kFightLayer);

namespace {

constexpr float kCreatedStopSeconds = 0.01f;
constexpr float kCoolStopSeconds = 0.5f;
constexpr float kChargeStopSeconds = 0.15f;

}  // namespace

void ChaWeaponGrid::Awake() {
    for (const engine::Ref<engine::GameObject>& effect :
         {mBlackSmoke, mRing, mEnergyBreak, mFlashIn, mChargeing}) {
        ToolEffectPlay::StopEffectAndHide(effect, kCreatedStopSeconds);
    }
    for (const engine::Ref<engine::GameObject>& shown : {mAtkShowRoot, mSprProto, mHitsValue}) {
        if (shown) Ex_GameObject::to(shown, false);
    }
}

// Null without run data or without a weapon definition; the getters below and ReCreateWeapon rely
// on this single check.
const LR_WeaponCell* ChaWeaponGrid::weapon() const {
    return mRunCache ? mRunCache->mLRWeaponCell.get() : nullptr;
}

LRA_AtkerRoot* ChaWeaponGrid::GetAtkerRoot() const {
    return weapon() ? weapon()->_AbilityObj.get() : nullptr;
}

engine::GameObject* ChaWeaponGrid::GetHitObj() const {
    return weapon() ? weapon()->_hitEft.get() : nullptr;
}

engine::GameObject* ChaWeaponGrid::GetEmitterObj() const {
    return weapon() ? weapon()->_EmitterObj.get() : nullptr;
}

// The bar goes back to 0 in both cases, so a cell that gets a new weapon does not show the charge
// of the last one.
void ChaWeaponGrid::ResetInfo() {
    if (const LR_WeaponCell* definition = weapon()) {
        SetEnergyTxt(definition->_Energy);
        ShowEnergyBar(true);
    } else {
        if (mEnergyValue) mEnergyValue->SetText("");
        ShowEnergyBar(false);
    }
    SetEnergybarValue(0.0f);
}

void ChaWeaponGrid::ShowEnergyBar(bool visible) {
    if (mEnergyRoot) Ex_GameObject::to(mEnergyRoot, visible);
}

void ChaWeaponGrid::SetEnergyTxt(int energy) {
    if (mEnergyValue) mEnergyValue->SetText(std::to_string(energy));
}

void ChaWeaponGrid::SetEnergybarValue(float value) {
    const engine::Vector3 grow{value, value, 1.0f};
    if (mEnergyRoot) mEnergyRoot->transform()->SetLocalScale(grow);
    if (mRing) mRing->transform()->SetLocalScale(grow);
    // The smoke shrinks as the ring and bar grow: value 0 gives scale 3, 0.5 gives 2 and 1 gives
    // 1. The value is not clamped here, so callers should keep it within 0..1.
    const float smoke = 3.0f - 2.0f * value;
    if (mBlackSmoke) mBlackSmoke->transform()->SetLocalScale({smoke, smoke, 1.0f});
}

// All checks come before the old model is destroyed, so a missing definition, root or prefab
// leaves the current model and its control in place.
void ChaWeaponGrid::ReCreateWeapon() {
    const LR_WeaponCell* definition = weapon();
    if (!definition || !mWeaponRoot) return;
    engine::GameObject* model = GameTool_Resource::GetWeaponModel(definition->_prefabName);
    if (!model) return;
    if (mWeaponObj) Ex_GameObject::safeDestory(mWeaponObj->gameObject());
    engine::GameObject* copy = engine::Object::Instantiate(model, mWeaponRoot->transform());
    // The rotation is set in world space and the position in local space: the model sits at the
    // root's origin but does not take on the root's rotation.
    copy->transform()->SetRotation(engine::Quaternion::identity);
    copy->transform()->SetLocalPosition(engine::Vector3::zero);
    mWeaponObj = copy->GetComponent<LR_WeaponModel>();
    // The old control belonged to the destroyed model. If the new one has no Animator this stays
    // null, and PlayAnimation and AnimationEndCall do nothing.
    mAnimatorCtrl = nullptr;
    if (mWeaponObj && mWeaponObj->mWeaponLight) {
        Ex_GameObject::to(mWeaponObj->mWeaponLight->gameObject(), false);
    }
    if (engine::Animator* animator = copy->GetComponentInChildren<engine::Animator>(true)) {
        AnimatorControl* control = animator->gameObject()->AddComponent<AnimatorControl>();
        control->Init();
        // The callback captures this, so the cell must outlive the control on its model.
        control->InitEndCall(
            [this](const engine::AnimationEvent& event) { AnimationEndCall(event); });
        mAnimatorCtrl = control;
    }
}

void ChaWeaponGrid::SetWeaponLayer(bool inCell) {
    if (mWeaponObj) {
        ToolCore::SetGameObjectLayer(mWeaponObj->gameObject(), inCell ? kFightLayer : kFlightLayer);
    }
}

void ChaWeaponGrid::PlayAnimation(eWeaponAnimationName animation) {
    if (mAnimatorCtrl)
        mAnimatorCtrl->Play(GameTool_CreateFactory::GetWeaponAnimationName(animation), -1);
}

// Plays on the control found under the given object, so it can animate a model other than the
// cell's own; without a control nothing happens.
void ChaWeaponGrid::PlayAnimation(const engine::Ref<engine::GameObject>& object,
                                  eWeaponAnimationName animation) {
    if (auto* control = Ex_GameObject::FindComponentInChild<AnimatorControl>(object)) {
        control->Play(GameTool_CreateFactory::GetWeaponAnimationName(animation), -1);
    }
}

void ChaWeaponGrid::AnimationEndCall(const engine::AnimationEvent& event) {
    if (!mAnimatorCtrl) return;
    const std::optional<std::string>& current = mAnimatorCtrl->aniStr();
    // Ignores the end of a clip that is no longer the current one. If ready starts while comeout
    // is finishing, the late comeout event would otherwise put idle1 over it.
    if (!current || !event.animatorStateInfo.IsName(*current)) return;
    switch (GameTool_CreateFactory::GetWeaponAnimationEnum(*current)) {
        case eWeaponAnimationName::ready:
            PlayAnimation(eWeaponAnimationName::idle2);
            break;
        case eWeaponAnimationName::comeout:
            PlayAnimation(eWeaponAnimationName::idle1);
            break;
        // Other clips, the idle ones among them, have no follow-up, so the chain stops there.
        default:
            break;
    }
}

// The tween goes first; one still running would move the model away from the origin again.
void ChaWeaponGrid::ResetModelPosition() {
    if (!mWeaponObj) return;
    TweenMotion_TweenBase::DestoryTween(mWeaponObj->gameObject());
    mWeaponObj->transform()->SetLocalPosition(engine::Vector3::zero);
}

// The model is rebuilt first because the position, animation and layer calls after it act on the
// new copy. The position reset also serves the case where ReCreateWeapon kept the old model, which
// may still be in a tween.
void ChaWeaponGrid::Process_Cool() {
    ReCreateWeapon();
    ResetModelPosition();
    PlayAnimation(eWeaponAnimationName::comeout);
    ToolEffectPlay::PlayEffectAndLoop(mBlackSmoke);
    ToolEffectPlay::PlayEffectAndLoop(mRing);
    ToolEffectPlay::PlayEffectAndLoop(mFlashIn);
    ToolEffectPlay::StopEffectAndHide(mChargeing, kCoolStopSeconds);
    SetWeaponLayer(true);
}

// Uses the model already standing in the cell and swaps the three cooling effects, stopped over
// 0.15 s, for the charging loop.
void ChaWeaponGrid::Process_Charge() {
    PlayAnimation(eWeaponAnimationName::ready);
    for (const engine::Ref<engine::GameObject>& effect : {mBlackSmoke, mRing, mFlashIn}) {
        ToolEffectPlay::StopEffectAndHide(effect, kChargeStopSeconds);
    }
    ToolEffectPlay::PlayEffectAndLoop(mChargeing);
}

// Keeps the existing model, unlike Process_Cool, and stops the cooling and charging effects alike,
// so it does not matter which of the two phases came before.
void ChaWeaponGrid::Process_Return() {
    ResetModelPosition();
    PlayAnimation(eWeaponAnimationName::comeout);
    for (const engine::Ref<engine::GameObject>& effect :
         {mBlackSmoke, mRing, mFlashIn, mChargeing}) {
        ToolEffectPlay::StopEffectAndHide(effect, kCoolStopSeconds);
    }
}
