#pragma once
// The flight fields that weapon models and arrows share: the paths a flying object follows to
// its target and how it moves along them. The fight instantiates a path's template, turns it
// towards the target, stretches it to the distance and moves the object along it.

#include <boost/describe/class.hpp>
#include <string>

#include "engine/anim/CurveAsset.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/utils/path/CatmullRomPath.h"
#include "game/data/defs/LocalResBase.h"

class LR_FlightPath : public LocalResBase {
public:
    engine::Ref<CatmullRomPath> _Slowspine;     // the path of targets up to 4 units away
    engine::Ref<CatmullRomPath> _Fastspine;     // the path of targets farther away
    bool _isSpineForward = false;               // the flying object faces along the path
    bool _isSpineRotate = false;                // the path turns about its forward axis at random
    engine::Vector2 _RandomRage;                // that angle's range, degrees (x to y)
    engine::Ref<engine::CurveAsset> _speedAni;  // elapsed fraction of the flight -> path position

    BOOST_DESCRIBE_CLASS(LR_FlightPath, (LocalResBase),
                         (_Slowspine, _Fastspine, _isSpineForward, _isSpineRotate, _RandomRage,
                          _speedAni),
                         (), ())

protected:
    LR_FlightPath() = default;
};

// The component of a weapon model template (the weapon that flies out of its cell).
// mWeaponLight is the light that follows the weapon to its target, a WeaponLightActions of the
// fight held as its base type; the fight gives the typed view.
class LR_WeaponModel : public LR_FlightPath {
public:
    engine::Ref<engine::MonoBehaviour> mWeaponLight;
    engine::Ref<engine::GameObject> mBowsArrows;  // the arrow of bow models, else none

    BOOST_DESCRIBE_CLASS(LR_WeaponModel, (LR_FlightPath), (mWeaponLight, mBowsArrows), (), ())
};

// The component of an arrow template (the shots of bow models).
class LR_ArrowEmitterCell : public LR_FlightPath {
public:
    std::string _sound_out;                     // played under "event:/Main/" when shot
    std::string _sound_hit;                     // played under "event:/Main/" when it arrives
    engine::Ref<engine::GameObject> mShowRoot;  // hidden on arrival
    engine::Ref<engine::GameObject> mEftRoot;   // the effect played on arrival

    BOOST_DESCRIBE_CLASS(LR_ArrowEmitterCell, (LR_FlightPath),
                         (_sound_out, _sound_hit, mShowRoot, mEftRoot), (), ())
};
