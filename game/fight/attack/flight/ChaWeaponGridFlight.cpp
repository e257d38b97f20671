// The flight half of the weapon cell: the model flies to its target, or rises and shoots arrows
// at board cells, and calls back at each impact (ChaWeaponGrid.h).

#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Transform.h"
#include "framework/utils/effect/ToolEffectPlay.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/motion/TweenMotion_ListMotions.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/factory/GameTool_CreateFactory.h"
#include "game/fight/board/enemy/LREnemy.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/machine/ChaWeaponGrid.h"
#include "game/fight/views/camera/GameFightCameraMgr.h"
#include "game/fight/views/light/WeaponLightActions.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

constexpr const char* kSoundRoot = "event:/Main/";
constexpr const char* kCameraMove = "weaponout";
// Serves twice: as the parameter of the clip event GetAtkEvent looks for, and as the name of the
// child object arrows start from.
constexpr const char* kShootPoint = "atk";
constexpr float kTrailFade = 0.3f;         // seconds the trail takes to fade after the impact
constexpr float kAfterImpact = 1.0f;       // seconds the model or arrow stays after it
constexpr float kDefaultRise = 1.0f;       // seconds of the rise without a flight clip
constexpr float kRiseHeight = 1.0f;        // units the model rises before it shoots
constexpr float kDefaultShotWait = 2.0f;   // seconds after the shots without an attack clip
constexpr float kAttackClipMargin = 0.5f;  // seconds after the attack clip

// An empty name means no sound, so a flight without a weapon definition flies silently.
void PlaySound(const std::string& name) {
    if (!name.empty()) GameTool_Sound::PlaySound(kSoundRoot + name);
}

void CameraMove() {
    if (GameFightCameraMgr* camera = GameFightCameraMgr::Global()) camera->PlayMove(kCameraMove);
}

void CameraShake() {
    if (GameFightCameraMgr* camera = GameFightCameraMgr::Global()) camera->PlayShake();
}

const char* Clip(eWeaponAnimationName name) {
    return GameTool_CreateFactory::GetWeaponAnimationName(name);
}

// The length of the control's clip, or `fallback` without control or clip.
float Length(const AnimatorControl* control, eWeaponAnimationName name, float fallback) {
    // Callers may pass a negative fallback to tell a missing clip from a short one.
    const auto clip = control ? control->GetAniClip(Clip(name)) : nullptr;
    return clip ? clip->length() : fallback;
}

// Flights run on the fight's process manager, not on the weapon cell, which has already given its
// model away. Without a fight the routine is not started and only the error is logged.
void StartFightRoutine(engine::Routine routine) {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    if (!fight || !fight->mProcessMgr) {
        engine::Debug::LogError("ChaWeaponGrid: no fight module to fly in");
        return;
    }
    fight->mProcessMgr->StartFightCoroutine(std::move(routine));
}

}  // namespace

// Hands the model and its control over from the cell to the returned Flight. The cell's own
// references are cleared, so a second call finds nothing to fly, and from then on the flight
// routine destroys the model.
std::optional<ChaWeaponGrid::Flight> ChaWeaponGrid::TakeOff() {
    if (!mWeaponObj) return std::nullopt;
    Flight flight{mWeaponObj, mAnimatorCtrl, mWeaponRoot, {}, {}};
    if (const LR_WeaponCell* definition = weapon()) {
        flight.flySound = definition->_sound_fly;
        flight.hitSound = definition->_sound_hit;
    }
    mWeaponObj = nullptr;
    mAnimatorCtrl = nullptr;
    if (AnimatorControl* control = flight.control.get()) {
        // Drops any end call left by an earlier animation before the flight loop starts.
        control->RemoveEndCall();
        control->Play(Clip(eWeaponAnimationName::attackloop), -1);
    }
    return flight;
}

void ChaWeaponGrid::Process_Attack(Vector3 target, std::function<void()> hitCall) {
    // Done before TakeOff, while the cell still holds its model.
    SetWeaponLayer(false);
    std::optional<Flight> flight = TakeOff();
    if (!flight) {
        // Nothing to fly: the strike lands at once, as a flight of no length does.
        engine::Debug::LogError("ChaWeaponGrid \"" + gameObject()->name() +
                                "\": no weapon model to fly; the strike lands at once");
        if (hitCall) hitCall();
        return;
    }
    StartFightRoutine(WeaponToPos(std::move(*flight), target, std::move(hitCall)));
}

// Launches one arrow per listed cell from a single model. hitCall runs once for each arrow that
// arrives, with that arrow's cell, so it can run several times or not at all.
void ChaWeaponGrid::Process_MulripleAttack(ZoneGridList cells, MulWeaponHitCall hitCall) {
    SetWeaponLayer(false);
    std::optional<Flight> flight = TakeOff();
    if (!flight) return;
    StartFightRoutine(WeaponToMulsAtk(std::move(*flight), std::move(cells), std::move(hitCall)));
}

// The first matching event wins; a clip without one gives nullopt.
std::optional<engine::AnimationEvent> ChaWeaponGrid::GetAtkEvent(
    const engine::AnimationClip& clip) {
    for (const engine::AnimationEvent& event : clip.events()) {
        if (event.stringParameter == kShootPoint) return event;
    }
    return std::nullopt;
}

// The parameters are taken by value because the routine outlives its caller across the waits. The
// model is held by a Ref and tested after each wait, since it may be destroyed meanwhile.
engine::Routine ChaWeaponGrid::WeaponToPos(Flight flight, Vector3 target,
                                           std::function<void()> hitCall) {
    const Ref<LR_WeaponModel> model = flight.model;
    FlightCourse course =
        FlightCourse::Lay(*model, flight.root ? flight.root->transform() : nullptr,
                          model->transform()->position(), target);
    CameraMove();
    WeaponLightActions* light = WeaponLightActions::Of(*model);
    if (light) {
        Ex_GameObject::to(light->gameObject(), true);
        // The light gets the course's duration so that its motion spans the flight.
        light->StartMoveToEnemy(course.duration());
    }
    PlaySound(flight.flySound);

    // Takes a position along the course, not a time; PositionAt converts elapsed time into it, and
    // 1 is the end.
    const auto place = [&](float s) {
        model->transform()->SetPosition(course.Point(s));
        if (model->_isSpineForward) {
            model->transform()->SetRotation(engine::Quaternion::LookRotation(course.Tangent(s)));
        }
    };
    // The course is walked from the frame it was laid in, one frame's time per step; a course
    // of no length arrives at once.
    float elapsed = 0.0f;
    while (elapsed < course.duration()) {
        place(course.PositionAt(elapsed));
        elapsed += engine::Time::deltaTime();
        // Leaves without waiting another frame, so the impact falls in the frame that completes
        // the time. With a duration of 0.1 and frames of 0.04, the model is placed for 0, 0.04 and
        // 0.08, then at the end in that same third step.
        if (elapsed >= course.duration()) break;
        co_await engine::NextFrame{};
        // A model lost in flight ends the routine without calling hitCall.
        if (!model) {
            course.Destroy();
            co_return;
        }
    }
    // Snaps to the end, since the last step of the loop stops short of it.
    place(1.0f);
    if (hitCall) hitCall();
    // Tested again because hitCall runs outside code that may have destroyed the model.
    if (!model) {
        course.Destroy();
        co_return;
    }
    PlaySound(flight.hitSound);
    if (light) light->StartHitEnemy();
    CameraShake();

    if (auto* trail = model->gameObject()->GetComponentInChildren<engine::TrailRenderer>()) {
        // Only shortens the trail; one that already fades faster keeps its time. Emission stops
        // while the model stays, so the trail can fade out.
        if (trail->time() > kTrailFade) trail->SetTime(kTrailFade);
        trail->SetEmitting(false);
    }
    if (flight.control) flight.control->Play(Clip(eWeaponAnimationName::attack), -1);
    co_await engine::WaitForSeconds{kAfterImpact};
    course.Destroy();
    if (model) engine::Object::Destroy(model->gameObject());
}

engine::Routine ChaWeaponGrid::WeaponToMulsAtk(Flight flight, ZoneGridList cells,
                                               MulWeaponHitCall hitCall) {
    const Ref<LR_WeaponModel> model = flight.model;
    // The rise lasts as long as the clip TakeOff started, so movement and animation end together.
    const float rise = Length(flight.control.get(), eWeaponAnimationName::attackloop, kDefaultRise);
    if (WeaponLightActions* light = WeaponLightActions::Of(*model)) {
        Ex_GameObject::to(light->gameObject(), true);
    }
    PlaySound(flight.flySound);
    // Shared with the tween's callback, which may run after this routine has ended; a local flag
    // would then be gone.
    auto risen = std::make_shared<bool>(false);
    const Vector3 from = model->transform()->position();
    TweenMotion_PostionVector3::Create(model->gameObject(), from,
                                       from + Vector3{0.0f, kRiseHeight, 0.0f}, rise,
                                       EaseType::linear, [risen] { *risen = true; });
    // Also ends the wait when the model is gone, so the routine does not depend on the tween
    // finishing.
    const auto hasRisen = [risen, model] { return *risen || !model; };
    co_await engine::WaitUntil{hasRisen};
    if (!model) co_return;

    CameraMove();
    Ref<GameObject> shootPoint = Ex_GameObject::FindGameObject(model->gameObject(), kShootPoint);
    if (!shootPoint) {
        engine::Debug::LogError(std::string("武器:") + model->gameObject()->name() +
                                ",找不到武器的发射点");
        // Falls back to the model itself so that the arrows still have a starting place.
        shootPoint = model->gameObject();
    }
    // Each arrow gets its own routine, so all fly side by side. The flight and the callback are
    // copied, not moved, because later arrows and the code below still need them.
    for (const std::shared_ptr<BattleZoneGrid>& cell : cells) {
        StartFightRoutine(WeaponToMulsSingleAtk(flight, shootPoint, cell, hitCall));
    }
    float wait = kDefaultShotWait;
    if (flight.control) {
        flight.control->Play(Clip(eWeaponAnimationName::attack), -1);
        // −1 marks a missing clip and keeps the default wait. A clip of 1.2 seconds gives a wait
        // of 1.7.
        const float attack = Length(flight.control.get(), eWeaponAnimationName::attack, -1.0f);
        if (attack >= 0.0f) wait = attack + kAttackClipMargin;
    }
    co_await engine::WaitForSeconds{wait};
    // Arrows already in flight hang under the flight's root and no longer read the model, so
    // removing it does not stop them.
    if (model) engine::Object::Destroy(model->gameObject());
}

engine::Routine ChaWeaponGrid::WeaponToMulsSingleAtk(Flight flight, Ref<GameObject> from,
                                                     std::shared_ptr<BattleZoneGrid> cell,
                                                     MulWeaponHitCall hitCall) {
    const Ref<LR_WeaponModel> model = flight.model;
    // Without a cell, model, arrow template or starting point there is no shot, and hitCall is not
    // called for this cell.
    if (!cell || !model || !model->mBowsArrows || !from) co_return;
    // Aims at the enemy's hit point if the cell holds a visible enemy, otherwise at the cell's
    // board position. The target is fixed here, so the arrow does not follow an enemy that moves
    // later.
    Vector3 target = cell->mBordPos ? cell->mBordPos->transform()->position() : Vector3::zero;
    if (const std::shared_ptr<EnemyUnit> enemy = cell->GetEnemy(); enemy && enemy->mResRoot) {
        target = enemy->mResRoot->GetHitPos();
    }
    const Vector3 start = from->transform()->position();
    engine::Transform* root = flight.root ? flight.root->transform() : nullptr;
    GameObject* copy = engine::Object::Instantiate(model->mBowsArrows.get(), root);
    copy->transform()->SetPosition(start);
    // Raw pointers cannot tell whether the copy still exists after a wait, so the arrow and its
    // emitter are kept as Refs.
    const Ref<GameObject> arrow = copy;
    const Ref<LR_ArrowEmitterCell> emitter = copy->GetComponent<LR_ArrowEmitterCell>();
    // The emitter supplies the course and the impact effect, so a copy without one is removed and
    // no strike lands.
    if (!emitter) {
        engine::Debug::LogError("武器:" + model->gameObject()->name() +
                                ",箭没有LR_ArrowEmitterCell");
        engine::Object::Destroy(copy);
        co_return;
    }
    FlightCourse course = FlightCourse::Lay(*emitter, root, start, target);
    if (auto* control = copy->GetComponentInChildren<AnimatorControl>(true)) {
        control->RemoveEndCall();
        control->Play(Clip(eWeaponAnimationName::attackloop), -1);
    }

    // The arrow is put at the point of this frame's position; it arrives where it stands when
    // its time is up (the speed curve decides how near the end that is).
    float elapsed = 0.0f;
    // Kept outside the loop because the arrival below reuses the last position instead of snapping
    // to 1 as WeaponToPos does.
    float s = course.PositionAt(0.0f);
    Vector3 last = start;
    while (elapsed < course.duration()) {
        s = course.PositionAt(elapsed);
        const Vector3 at = course.Point(s);
        arrow->transform()->SetPosition(at);
        // Points the arrow along the step just travelled. The comparison skips a step of zero
        // length, which has no direction to look in.
        if (emitter->_isSpineForward && at != last) {
            arrow->transform()->SetRotation(engine::Quaternion::LookRotation(at - last));
        }
        last = at;
        elapsed += engine::Time::deltaTime();
        if (elapsed >= course.duration()) break;
        co_await engine::NextFrame{};
        if (!arrow) co_return;
    }
    arrow->transform()->SetPosition(course.Point(s));
    // Passes the cell rather than the enemy aimed at, so the receiver decides whom the impact
    // strikes.
    if (hitCall) hitCall(cell);
    CameraShake();
    course.Destroy();
    // The callback may have destroyed the arrow, so both Refs are tested before the effect.
    if (!arrow || !emitter) co_return;
    // Hides the arrow's visible part but keeps the object for kAfterImpact, so that the impact
    // effect can play under it before it is destroyed.
    if (emitter->mShowRoot) Ex_GameObject::to(emitter->mShowRoot, false);
    if (emitter->mEftRoot) ToolEffectPlay::PlayEffectAndHide(emitter->mEftRoot);
    co_await engine::WaitForSeconds{kAfterImpact};
    if (arrow) engine::Object::Destroy(arrow.get());
}
