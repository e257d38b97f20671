#pragma once
// A weapon cell of the fight's machine, the cell half: the weapon's energy (a number and a bar),
// its model and the model's cycle through the charge of its tray (AssaultChargeTray):
//   Cool    Process_Cool: a new model comes out (comeout, then idle1), the cool effects loop
//   Charge  Process_Charge: the model gets ready (ready, then idle2), the charging effect loops
//   attack  an attack motion takes the model away and destroys it (the flight half, in its own
//           source file), so the tray's Wait sees no model and goes to Cool again
// Process_Return puts a model that did not fly back at rest.
//
// The bar: SetEnergybarValue(v) scales the bar and the ring to (v, v, 1) and the smoke to
// (3 - 2v, 3 - 2v, 1). Effects stop and hide through their effect players; a missing effect
// object is passed over.
//
// The flight half (its own source file, game/fight/attack/flight/ChaWeaponGridFlight.cpp), each
// motion a fight routine, so a break stops it where it is and a win does not:
//   Process_Attack   the model flies along its course (FlightCourse.h: the slow path at 9 units a
//                    second up to 4 units, the fast one at 13 beyond; `_speedAni` maps the time
//                    to the path position), walked from the frame it starts in, one frame's
//                    scaled time per step; when the time is up it stands at the path's end and
//                    the hit callback runs, then the hit sound, the light's hit and the camera's
//                    shake; the trail fades within 0.3 s, "attack" plays, and 1 s later the model
//                    and the path go. The fly sound, the camera's "weaponout" and the light's
//                    flight leg start with it.
//   Process_MulripleAttack  the model rises 1 unit over its "attackloop" clip (1 s without), then
//                    shoots one arrow per cell from its child "atk" (missing: one error line
//                    "武器:<model>,找不到武器的发射点", and from the model itself); each arrow
//                    flies its own course to the hit point of the cell's enemy (or the cell) and
//                    calls back with the cell where it stands when its time is up. The model goes
//                    after "attack" + 0.5 s (2 s without). No arrow template, no model or no cell:
//                    that arrow ends at once without a call.
// A course of no length arrives at once (its call is not lost), and a cell without a model to
// fly strikes at once with one error line: the chain waiting on the strike always hears it.
// Sounds are played under "event:/Main/"; an empty sound name plays nothing.
//
// The model comes from the weapon definition's _prefabName ("Prefab/WeaponModel/<name>"); a
// missing one gets the loader's line and the cell stays without a model. A model with an
// animator below it gets an AnimatorControl there, whose clip ends run AnimationEndCall. The
// model lies on the render layer "FightZone" while it waits in the cell, "Default" in flight.

#include <boost/describe/class.hpp>
#include <functional>
#include <optional>

#include "engine/anim/AnimationEvent.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/values/LayeredCrowd.h"
#include "framework/utils/anim/AnimatorControl.h"
#include "game/data/defs/LR_FlightPath.h"
#include "game/data/factory/AnimationNames.h"
#include "game/fight/board/BattleZoneGrid.h"
#include "game/fight/machine/ChaGridRunTime.h"
#include "game/fight/machine/FlightCourse.h"
#include "game/fight/machine/MulWeaponHitCall.h"

class AssailantPipe;

class ChaWeaponGrid : public ChaGridRunTime {
public:
    // The project layer of a model waiting in its cell; the fight names it while the program
    // starts (as types register themselves), so every run and test has it.
    static constexpr int kFightLayerIndex = 10;
    static constexpr const char* kFightLayer = "FightZone";
    static constexpr const char* kFlightLayer = "Default";

    engine::Ref<engine::GameObject> mEnergyRoot;  // the bar; its scale shows the bar value
    engine::Ref<engine::TextMesh> mEnergyValue;
    engine::Ref<engine::GameObject> mWeaponRoot;  // parent of the model, curves and arrows
    engine::Ref<engine::GameObject> mBlackSmoke;
    engine::Ref<engine::GameObject> mRing;
    engine::Ref<engine::GameObject> mFlashIn;
    engine::Ref<engine::GameObject> mChargeing;
    engine::Ref<engine::GameObject> mEnergyBreak;
    engine::Ref<engine::GameObject> mAtkShowRoot;
    engine::Ref<engine::GameObject> mSprProto;
    engine::Ref<engine::GameObject> mHitsValue;

    eChargyGridType type() const override { return eChargyGridType::Weapon; }
    LRA_AtkerRoot* GetAtkerRoot() const override;
    engine::GameObject* GetHitObj() const override;
    engine::GameObject* GetEmitterObj() const override;

    // With run data: the definition's _Energy as text and the bar shown; without: no text and
    // no bar. Then the bar value 0.
    void ResetInfo();
    void ShowEnergyBar(bool visible);
    void SetEnergyTxt(int energy);
    void SetEnergybarValue(float value);
    // A new model from the definition under mWeaponRoot (world rotation identity, local position
    // zero), its weapon light hidden, its animator under an AnimatorControl.
    void ReCreateWeapon();
    // The model's render layer: "FightZone" (true) or "Default" (false).
    void SetWeaponLayer(bool inCell);
    // Plays the state on the model's AnimatorControl, when it has one.
    void PlayAnimation(eWeaponAnimationName animation);
    // Plays the state on the first AnimatorControl at or below the object (an arrow, a flying
    // model).
    static void PlayAnimation(const engine::Ref<engine::GameObject>& object,
                              eWeaponAnimationName animation);
    void Process_Cool();
    void Process_Charge();
    void Process_Return();
    // Called by an attack chain when it is built; the weapon cell does nothing with it.
    void SetUpPipe(AssailantPipe& /*pipe*/, intCrowd& /*hits*/) {}
    // Nothing: a weapon cell keeps its colours.
    void SetBackColor(engine::Color /*color*/) {}

    // ---- The flight half (game/fight/attack/flight/ChaWeaponGridFlight.cpp)
    // ------------------------- The model flies to the world position `target` along its flight
    // course and `hitCall` runs once, when it arrives; a fight routine (WeaponToPos). Layer
    // "Default" first.
    void Process_Attack(engine::Vector3 target, std::function<void()> hitCall);
    // The model rises and shoots one arrow per listed cell, in order; `hitCall` runs once per
    // arrow that arrives, with its cell; fight routines (WeaponToMulsAtk, WeaponToMulsSingleAtk).
    void Process_MulripleAttack(ZoneGridList cells, MulWeaponHitCall hitCall);
    // The first event of the clip whose string parameter is "atk", or none.
    static std::optional<engine::AnimationEvent> GetAtkEvent(const engine::AnimationClip& clip);

    LR_WeaponModel* weaponObj() const { return mWeaponObj.get(); }
    AnimatorControl* animatorCtrl() const { return mAnimatorCtrl.get(); }
    const LR_WeaponCell* weapon() const;

    BOOST_DESCRIBE_CLASS(ChaWeaponGrid, (ChaGridRunTime),
                         (mEnergyRoot, mEnergyValue, mWeaponRoot, mBlackSmoke, mRing, mFlashIn,
                          mChargeing, mEnergyBreak, mAtkShowRoot, mSprProto, mHitsValue),
                         (), ())

protected:
    void Awake() override;

    // The current model; none while an attack motion has it.
    engine::Ref<LR_WeaponModel> mWeaponObj;
    engine::Ref<AnimatorControl> mAnimatorCtrl;

private:
    void ResetModelPosition();
    // The end of the current state: ready goes on to idle2, comeout to idle1.
    void AnimationEndCall(const engine::AnimationEvent& event);

    // The flight half. What a flight takes of the cell when it starts: the model (now the
    // flying one; the cell has none until its next Cool), its animator control, and the cell's
    // weapon root and sounds. The routines hold Refs, so a cell or model that goes mid-flight
    // ends them quietly.
    struct Flight {
        engine::Ref<LR_WeaponModel> model;
        engine::Ref<AnimatorControl> control;
        engine::Ref<engine::GameObject> root;
        std::string flySound;  // under "event:/Main/"; empty plays nothing
        std::string hitSound;
    };
    // The cell lets go of its model (it stays under mWeaponRoot, so the machine's next rebuild
    // takes a model that a break left behind) and the model plays its flight clip "attackloop";
    // none without a model.
    std::optional<Flight> TakeOff();
    static engine::Routine WeaponToPos(Flight flight, engine::Vector3 target,
                                       std::function<void()> hitCall);
    static engine::Routine WeaponToMulsAtk(Flight flight, ZoneGridList cells,
                                           MulWeaponHitCall hitCall);
    static engine::Routine WeaponToMulsSingleAtk(Flight flight,
                                                 engine::Ref<engine::GameObject> from,
                                                 std::shared_ptr<BattleZoneGrid> cell,
                                                 MulWeaponHitCall hitCall);
};
