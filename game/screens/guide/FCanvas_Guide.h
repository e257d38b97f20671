#pragma once
// The guide: twelve steps that lead a new player from the first tap to the map, each an overlay
// (a popup, template "Prefab/UI/FCanvas_Guide") with a pointing finger, an optional text box, an
// optional dimming mask and a touch rectangle over the control to use. Everything outside that
// rectangle is blocked (GuideTouchHoles on the overlay's full-screen graphic); the mask, when a
// step shows it, closes the overlay on a tap anywhere.
//
// The player's progress is one saved number, the player record's mGuideIndex (0 for a new
// player, 12 and above: the guide is over). The screens drive it through three checks, each of
// which runs the step of the current index when it is one of its own:
//
//   CheckGuideFromMain    index 0 and 8     the screen module at start and after a level advance
//   CheckGuideFromSkill   index 1 to 7      the skill page (opened, a bag tab chosen, an equip)
//                                           and this overlay's Hide at index 6
//   CheckGuideFromMap     index 9 to 11     the map page, a location button, the monster popup
//   CheckAndDestory       hides the overlay if one is showing, without making one
//
// A step whose precondition fails changes nothing. Otherwise it adds 1 to the index and writes
// the whole save at once, then shows its overlay at once or after a one-shot timer of the stage
// (0.05 s or 0.1 s: the overlay the same player action closed is destroyed only at the end of
// the frame, and the new one must be a fresh copy). A delayed step holds its targets as Refs and
// reads their places when the timer fires: a target gone by then (a redraw, a page closed) shows
// no overlay, and the index stays advanced. So a step the player never saw is not repeated.
//
// InstallHooks fills the lower screens' GuideHooks with the three checks; the shell's guide port
// calls it when it is put in use. Places are world positions (a rectangle's is its centre);
// the box's place is a local position in the overlay. Main thread only.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/popups/ABaseSingletonFloatCanvas.h"

class FCanvas_Guide : public ABaseSingletonFloatCanvas<FCanvas_Guide> {
public:
    // The finger slides from one place to the other in this many seconds, again and again.
    static constexpr float kFingerSlideSeconds = 1.25f;
    // From this index on the guide is over.
    static constexpr int kStepCount = 12;

    engine::Ref<engine::GameObject> mFingerRoot;
    engine::Ref<engine::GameObject> mFingerRotate;
    engine::Ref<engine::GameObject> mInfoBoxRoot;
    engine::Ref<engine::Text> mBoxText;
    engine::Ref<engine::GameObject> ShelterMask;
    engine::Ref<engine::RectTransform> mColliders;

    static void CheckGuideFromMain();
    static void CheckGuideFromSkill();
    static void CheckGuideFromMap();
    static void CheckAndDestory();
    static void InstallHooks();

    void ShowBoxInfo(engine::Vector3 _pos, const std::string& _contexts);
    void SetShelterMask(bool _isActive);
    void SetCollider(engine::Vector3 _pos, engine::Vector2 _size);
    void ShowFinger(engine::Vector3 _trans, float _angle);
    void MoveFinger(engine::Vector3 _From, engine::Vector3 _to, float _angle);
    // The overlay is destroyed; at index 6 the skill page's check runs next.
    void Hide() override;

private:
    // The slide ended: it starts again from its first place.
    void MoveEndCall();

    engine::Vector3 mSlideFrom;
    engine::Vector3 mSlideTo;

    BOOST_DESCRIBE_CLASS(FCanvas_Guide, (AFloatCanvas),
                         (mFingerRoot, mFingerRotate, mInfoBoxRoot, mBoxText, ShelterMask,
                          mColliders),
                         (), ())
};

CF_POPUP_PATH(FCanvas_Guide, "Prefab/UI/FCanvas_Guide", true, true)
