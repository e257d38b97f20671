/*
 * Draws the guide's overlay and passes the screens' checks on to GuideSteps, which decides whether
 * a step runs. A step fills the overlay through the Show and Set methods, each of which does
 * nothing when its own part is missing. MoveFinger keeps the two ends of the slide in fields, and
 * MoveEndCall starts a new tween from them each time one ends.
 */
#include "game/screens/guide/FCanvas_Guide.h"

#include "engine/math/Quaternion.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/utils/motion/TweenMotion_ListMotions.h"
#include "game/screens/guide/GuideSteps.h"
#include "game/screens/popups/GuideHooks.h"

CF_REFLECT(FCanvas_Guide);

namespace {

// The mask's button closes the overlay.
[[maybe_unused]] const bool kGuideMethods =
    (engine::ButtonMethods::Register<FCanvas_Guide>("Hide", &FCanvas_Guide::Hide), true);

void Shown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void FCanvas_Guide::CheckGuideFromMain() {
    GuideSteps::Run(GuideSteps::Check::Main);
}

void FCanvas_Guide::CheckGuideFromSkill() {
    GuideSteps::Run(GuideSteps::Check::Skill);
}

void FCanvas_Guide::CheckGuideFromMap() {
    GuideSteps::Run(GuideSteps::Check::Map);
}

void FCanvas_Guide::CheckAndDestory() {
    // The test comes first because Instance() may make the overlay, which hiding must not do.
    if (!InstanceIsNull()) Instance()->Hide();
}

void FCanvas_Guide::InstallHooks() {
    // CheckGuideFromMain is not among the hooks, so its callers name this class directly.
    GuideHooks::Install({.mCheckAndDestory = &FCanvas_Guide::CheckAndDestory,
                         .mCheckGuideFromSkill = &FCanvas_Guide::CheckGuideFromSkill,
                         .mCheckGuideFromMap = &FCanvas_Guide::CheckGuideFromMap});
}

void FCanvas_Guide::ShowBoxInfo(engine::Vector3 _pos, const std::string& _contexts) {
    if (!mInfoBoxRoot) return;
    mInfoBoxRoot->SetActive(true);
    mInfoBoxRoot->transform()->SetLocalPosition(_pos);
    if (mBoxText) mBoxText->SetText(_contexts);
}

void FCanvas_Guide::SetShelterMask(bool _isActive) {
    Shown(ShelterMask, _isActive);
}

void FCanvas_Guide::SetCollider(engine::Vector3 _pos, engine::Vector2 _size) {
    if (!mColliders) return;
    mColliders->gameObject()->SetActive(true);
    mColliders->SetPosition(_pos);
    mColliders->SetSizeDelta(_size);
}

void FCanvas_Guide::ShowFinger(engine::Vector3 _trans, float _angle) {
    if (!mFingerRoot) return;
    mFingerRoot->SetActive(true);
    if (mFingerRotate) {
        mFingerRotate->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, _angle));
    }
    mFingerRoot->transform()->SetPosition(_trans);
    // Ends a slide left from an earlier call, which would otherwise go on moving the finger away
    // from its new place.
    TweenMotion_TweenBase::DestoryTween(mFingerRoot.get());
}

void FCanvas_Guide::MoveFinger(engine::Vector3 _From, engine::Vector3 _to, float _angle) {
    // ShowFinger must run before the new slide starts, since it removes the finger's tweens.
    ShowFinger(_From, _angle);
    mSlideFrom = _From;
    mSlideTo = _to;
    MoveEndCall();
}

void FCanvas_Guide::MoveEndCall() {
    if (!mFingerRoot) return;
    // The callback holds a Ref and tests it, so the loop ends once the overlay is gone.
    const engine::Ref<FCanvas_Guide> self = this;
    TweenMotion_PostionVector3::Create(mFingerRoot.get(), mSlideFrom, mSlideTo, kFingerSlideSeconds,
                                       EaseType::linear, [self] {
                                           if (self) self->MoveEndCall();
                                       });
}

void FCanvas_Guide::Hide() {
    misHideToDestory = true;
    AFloatCanvas::Hide();
    // The index already names the next step: it is 6 once step 5 has been shown, so closing that
    // overlay starts step 6. That step raises the index to 7 when it goes ahead, so its own Hide
    // doesn't start it again.
    if (GuideSteps::Index() == 6) CheckGuideFromSkill();
}
