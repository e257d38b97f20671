/*
 * Drives one enemy's picture, sounds and hit flash. Init binds the animator and the sprites below
 * the object, and the other methods work on what it found. PlayAnimation starts a state, and
 * AnimationEndCall picks the follow-up when the clip ends, so the two form a small state machine
 * that shares mIsIgronHurt. The remains have an AnimatorControl of their own and a parallel pair
 * of methods. The flash runs apart from the animator: beHit starts the tween, Update advances it
 * and ColorCallBack paints the sprites.
 */
#include "game/fight/board/enemy/LREnemy.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/adapters/sound/SoundConst.h"
#include "game/data/factory/GameTool_CreateFactory.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/fight/board/enemy/Event_Enemy_AnimationEvent.h"

CF_REFLECT(LREnemy);

using engine::Color;
using engine::GameObject;

LREnemy::LREnemy() {
    // Bound at construction rather than at Start: a hit in the frame the enemy was made already
    // flashes.
    mColorTweeen.mTweenCallBack = [this](Color color, bool isDone) {
        ColorCallBack(color, isDone);
    };
}

void LREnemy::Init() {
    if (auto* animator = Ex_GameObject::FindComponentInChild<engine::Animator>(gameObject())) {
        // The control sits on the animator's own object, which may be a child, while its end calls
        // come back to this component.
        auto* control = animator->gameObject()->AddComponent<AnimatorControl>();
        control->Init();
        control->InitEndCall(
            [this](const engine::AnimationEvent& event) { AnimationEndCall(event); });
        mAnimatorCtrl = control;
    }
    mAnimationCall = Ex_GameObject::FindComponentInChild<AnimationCall>(gameObject());
    if (mAnimationCall) {
        mAnimationCall->mAevent = [this](const std::string& name) { AnimationEvent(name); };
    }
    mHpPos = ToolCore::FindGameObject(gameObject(), "hppos");
    mHitPos = ToolCore::FindGameObject(gameObject(), "hitpos");
    // Cleared first, so a second Init does not list a sprite twice. The remains are made later and
    // are not in the list, so the flash does not tint them.
    mRoleSprs.clear();
    for (engine::SpriteRenderer* sprite :
         Ex_GameObject::FindComponentsInChild<engine::SpriteRenderer>(gameObject())) {
        sprite->SetReceiveShadows(true);
        sprite->SetShadowCastingMode(engine::ShadowCastingMode::On);
        mRoleSprs.emplace_back(sprite);
    }
}

void LREnemy::PlayAnimation(eEnemyAnimationName _ani, int _layer) {
    // This test comes before the flag is cleared: a hit during the skill clip must leave the flag
    // up, or the next hit would break the clip off.
    if (_ani == eEnemyAnimationName::behit && mIsIgronHurt) return;
    mIsIgronHurt = false;
    if (!mAnimatorCtrl) return;
    mAnimatorCtrl->Play(GameTool_CreateFactory::GetRoleAnimationName(_ani), _layer);
    // Raised only after the clear above, so a skill started while another runs ends with the flag
    // up again.
    if (_ani == eEnemyAnimationName::useskill) mIsIgronHurt = true;
}

void LREnemy::beHit() {
    // During the skill clip only this state is dropped; the sound and the flash below still show
    // the hit.
    if (mAnimatorCtrl) PlayAnimation(eEnemyAnimationName::behit, 0);
    PlaySound_BeHit();
    // The fade is linear over 0.3 s, so at 0.15 s the sprites are halfway, at about (1, 0.5, 0.5).
    mColorTweeen.StartOnce(Color::red, Color::white, kFlashTime, EaseType::linear);
}

void LREnemy::PlayDead() {
    if (!mAnimatorCtrl) return;
    PlayAnimation(eEnemyAnimationName::dead, 0);
    // The remains must exist before the next call, which does nothing without them. At a later
    // death the same remains are used again.
    CheckAndCreateSkeletonBody();
    SkeletonBodyPlay(eSkeletonBodyAnimationName::comeout);
    PlaySound_Dead();
}

void LREnemy::CheckAndCreateSkeletonBody() {
    if (mSkeletonBody) return;
    const GameObject* remains = GameTool_Resource::GetSkeletonBody();
    if (!remains) return;
    // Without a skeleton child the remains lie at the enemy's own place.
    engine::Transform* parent = mSkeletonObj ? mSkeletonObj->transform() : transform();
    GameObject* body = engine::Object::Instantiate(remains, parent);
    // Drops any offset set on the template, so the remains lie exactly at their parent.
    body->transform()->SetLocalPosition(engine::Vector3::zero);
    mSkeletonBody = body;
    // Remains without an animator are kept but get no control, and SkeletonBodyPlay then returns
    // early for them.
    if (!body->GetComponent<engine::Animator>()) return;
    auto* control = body->AddComponent<AnimatorControl>();
    control->Init();
    control->InitEndCall(
        [this](const engine::AnimationEvent& event) { SkeletonBodyAnimationEndCall(event); });
}

void LREnemy::SkeletonBodyPlay(eSkeletonBodyAnimationName _ani) {
    if (!mSkeletonBody) return;
    auto* control = mSkeletonBody->GetComponent<AnimatorControl>();
    if (!control || !control->animator()) return;
    control->Play(GameTool_CreateFactory::GetSkeletonBodyAnimationName(_ani), -1);
}

void LREnemy::EmyDeadBodyTC() {
    SkeletonBodyPlay(eSkeletonBodyAnimationName::gone);
}

void LREnemy::AnimationEndCall(const engine::AnimationEvent& _event) {
    if (!mAnimatorCtrl) return;
    const auto& current = mAnimatorCtrl->aniStr();
    // Drops the end of a clip that has since been replaced: if be-hit starts while come-out is
    // running, a late end of come-out does not match the current name and cannot cut be-hit short.
    if (!current || !_event.animatorStateInfo.IsName(*current)) return;
    switch (GameTool_CreateFactory::GetRoleAnimationEnum(*current)) {
        case eEnemyAnimationName::behit:
        case eEnemyAnimationName::comeout:
            PlayAnimation(eEnemyAnimationName::idle, 0);
            break;
        case eEnemyAnimationName::useskill:
            mIsIgronHurt = false;
            PlayAnimation(eEnemyAnimationName::idle, 0);
            break;
        case eEnemyAnimationName::dead:
            // Only the picture is hidden; the object stays active, and so do remains that are not
            // below mRenderObj.
            Ex_GameObject::to(mRenderObj, false);
            break;
        default:
            break;
    }
}

void LREnemy::SkeletonBodyAnimationEndCall(const engine::AnimationEvent& _event) {
    if (!mSkeletonBody) return;
    auto* control = mSkeletonBody->GetComponent<AnimatorControl>();
    // A missing control gives an empty name, so the next test covers both cases and control can be
    // used after it.
    const auto& current = control ? control->aniStr() : std::nullopt;
    if (!current || !_event.animatorStateInfo.IsName(*current)) return;
    if (GameTool_CreateFactory::GetSkeletonBodyAnimationEnum(*current) !=
        eSkeletonBodyAnimationName::comeout)
        return;
    const char* idle =
        GameTool_CreateFactory::GetSkeletonBodyAnimationName(eSkeletonBodyAnimationName::idle);
    // The idle clip is looked up first because remains may lack one; they then stay as coming out
    // left them.
    if (control->GetAniClip(idle)) control->Play(idle, -1);
}

void LREnemy::AnimationEvent(const std::string& _name) {
    // One local record goes to every listener by reference and ends with this call, so a listener
    // that needs the name later must copy it.
    Event_Enemy_AnimationEvent event{_name};
    mEventBus->BroadCastEvent(event);
}

void LREnemy::AddEventObj(IEventListener* _obj) {
    mEventBus->RegistListenerEvent(_obj);
}

void LREnemy::RemoveEventObj(IEventListener* _obj) {
    mEventBus->DeleteListenerEvent(_obj);
}

void LREnemy::ColorCallBack(Color _color, bool isDone) {
    // The last step sets pure white whatever colour the tween reports, so no red tint stays
    // behind.
    SetSprsColor(isDone ? Color::white : _color);
}

void LREnemy::SetSprsColor(Color _color) {
    for (const auto& sprite : mRoleSprs) {
        if (sprite) sprite->SetColor(_color);
    }
}

engine::Vector3 LREnemy::GetStandPos() const {
    return transform()->position();
}

engine::Vector3 LREnemy::GetHitPos() const {
    return PositionOr(mHitPos);
}

engine::Vector3 LREnemy::GetHpPos() const {
    return PositionOr(mHpPos);
}

engine::Vector3 LREnemy::PositionOr(const engine::Ref<GameObject>& marker) const {
    return marker ? marker->transform()->position() : transform()->position();
}

void LREnemy::PlayMonsterSound(const std::string& _name) {
    if (_name.empty()) return;
    // The name is appended unchanged: "slime_hit" is played as "event:/Monster/slime_hit".
    GameTool_Sound::PlaySound(SoundConst::kMonsterFolder + _name);
}
