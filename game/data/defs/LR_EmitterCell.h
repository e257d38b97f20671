#pragma once
// The projectile of a weapon or skill (a component of its template). A projectile that flies
// head first (toHead) turns its animated part mAniRoot towards its direction; a self-spinning
// one keeps it as the animation leaves it.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/utils/tool/eDirectionType.h"

enum class EmitterMotionType { SelfSpin = 0, toHead = 1 };
BOOST_DESCRIBE_ENUM(EmitterMotionType, SelfSpin, toHead)

class LR_EmitterCell : public engine::MonoBehaviour {
public:
    EmitterMotionType motionType = EmitterMotionType::SelfSpin;
    std::string _sound_out;  // played under "event:/Main/" when launched
    std::string _sound_hit;  // played under "event:/Main/" when it hits
    engine::Ref<engine::Transform> mAniRoot;

    // toHead only: mAniRoot's local rotation = q.
    void SetQuaternion(engine::Quaternion q);
    // toHead only: mAniRoot's local rotation from the direction's Euler angles (degrees):
    // Left (45, 0, 90), Right (45, 0, -90), Up (80, 0, 0), Down (-80, 0, 0), LeftUp (45, 45, 90),
    // LeftDown (-45, 135, -90), RightUp (45, -45, -90), RightDown (45, 45, -90), Mid (0, 0, 0).
    void ToDirect(eDirectionType direction);

    BOOST_DESCRIBE_CLASS(LR_EmitterCell, (engine::MonoBehaviour),
                         (motionType, _sound_out, _sound_hit, mAniRoot), (), ())
};
