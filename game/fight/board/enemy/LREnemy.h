#pragma once
// The enemy kind on an enemy's object template: the values set in the editor (hit-point rate,
// armour, avoidance, resistances, sound names) and the view of one enemy on the board: its
// animations, the red flash of a hit, the remains left at its death, its sounds and a private
// bus for its model's animation events.
//
//   Enemy_Slime                LREnemy (this), at the cell marker's position
//     Render                   mRenderObj: the picture, turned by cell, hidden when "dh_si" ends
//       (animator)             Animator, AnimationCall, AnimatorControl (added by Init)
//     Skeleton                 mSkeletonObj: the remains are made below it at the first death
//     hppos, hitpos            where damage numbers and hits aim (the object itself without them)
//
// Animation rules (PlayAnimation, AnimationEndCall): a state is played on its clip name
// (GameTool_CreateFactory::GetRoleAnimationName); while the skill clip runs, hit reactions are
// ignored (mIsIgronHurt) until it ends or another state is played. When a clip that does not
// loop ends and is still the current one: be-hit and come-out go back to idle, the skill clip
// clears the flag and goes back to idle, the dead clip hides the picture.
//
// Without an animator below the object the enemy plays nothing, makes no remains and plays no
// dead sound; the flash and the other sounds still run. Sound names are played under
// "event:/Monster/"; an empty name plays nothing.

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/event/EventBus.h"
#include "framework/utils/anim/AnimatorControl.h"
#include "framework/utils/tween/ColorTween.h"
#include "game/data/factory/AnimationNames.h"
#include "game/fight/board/enemy/AnimationCall.h"
#include "game/fight/board/enemyskill/LR_EnemySkill.h"

class LREnemy : public engine::MonoBehaviour {
public:
    // Seconds of the hit flash, from red back to white.
    static constexpr float kFlashTime = 0.3f;

    // ---- Set in the editor --------------------------------------------------------------------
    float _hpRate = 1.0f;  // hit points as a multiple of the page's hit-point base
    int _armor = 0;
    int _void = 0;     // avoidance
    int _rsiFire = 0;  // resistances in percent; below 0 a weakness
    int _rsiIce = 0;
    int _rsiLight = 0;
    engine::Ref<engine::GameObject> mRenderObj;
    engine::Ref<engine::GameObject> mSkeletonObj;
    std::string _sound_comeout;
    std::string _sound_behit;
    std::string _sound_dead;
    engine::Ref<LR_EnemySkill> mSkill;  // the kind's skill definition, or none

    // ---- Run time -----------------------------------------------------------------------------
    ColorTween mColorTweeen;
    engine::Ref<AnimatorControl> mAnimatorCtrl;
    engine::Ref<engine::GameObject> mHpPos;
    engine::Ref<engine::GameObject> mHitPos;
    std::vector<engine::Ref<engine::SpriteRenderer>> mRoleSprs;
    engine::Ref<engine::GameObject> mSkeletonBody;
    engine::Ref<AnimationCall> mAnimationCall;
    std::unique_ptr<EventBus> mEventBus = std::make_unique<EventBus>();
    bool mIsIgronHurt = false;

    LREnemy();

    // Once, right after the board made the object: binds the first animator below it (with an
    // AnimatorControl reporting to AnimationEndCall), the first AnimationCall (to
    // AnimationEvent), the "hppos" and "hitpos" children, and every sprite renderer below it,
    // each set to receive and cast shadows.
    void Init();

    void PlayAnimation(eEnemyAnimationName _ani, int _layer);
    // The hit reaction: be-hit state (when animated), be-hit sound, red flash.
    void beHit();
    // With an animator: the dead state, the remains (made when missing) coming out, the dead
    // sound. Without one nothing.
    void PlayDead();
    void CheckAndCreateSkeletonBody();
    // Plays the state's clip on the remains' animator, when there are remains with one.
    void SkeletonBodyPlay(eSkeletonBodyAnimationName _ani);
    // The remains go (their "gone" clip), when there are any.
    void EmyDeadBodyTC();
    void AnimationEndCall(const engine::AnimationEvent& _event);
    // The remains lie still after coming out: their idle state follows when they have one.
    void SkeletonBodyAnimationEndCall(const engine::AnimationEvent& _event);
    // Hands a named event of the model to the enemy skills (Event_Enemy_AnimationEvent).
    void AnimationEvent(const std::string& _name);
    void AddEventObj(IEventListener* _obj);
    void RemoveEventObj(IEventListener* _obj);
    // One step of the flash: every sprite takes the colour, white once the flash is done.
    void ColorCallBack(engine::Color _color, bool isDone);
    void SetSprsColor(engine::Color _color);

    void PlaySound_ComeOut() const { PlayMonsterSound(_sound_comeout); }
    void PlaySound_BeHit() const { PlayMonsterSound(_sound_behit); }
    void PlaySound_Dead() const { PlayMonsterSound(_sound_dead); }

    // Where coins drop and heal effects show: the object's own position.
    engine::Vector3 GetStandPos() const;
    // Where hits and projectiles aim: "hitpos", else the object.
    engine::Vector3 GetHitPos() const;
    // Where damage numbers start: "hppos", else the object.
    engine::Vector3 GetHpPos() const;
    engine::GameObject* GetHpObj() const { return mHpPos.get(); }
    AnimatorControl* AnimatorCtrl() const { return mAnimatorCtrl.get(); }

protected:
    void Update() override { mColorTweeen.Update(); }

private:
    static void PlayMonsterSound(const std::string& _name);
    engine::Vector3 PositionOr(const engine::Ref<engine::GameObject>& marker) const;

    BOOST_DESCRIBE_CLASS(LREnemy, (engine::MonoBehaviour),
                         (_hpRate, _armor, _void, _rsiFire, _rsiIce, _rsiLight, mRenderObj,
                          mSkeletonObj, _sound_comeout, _sound_behit, _sound_dead, mSkill),
                         (), ())
};
