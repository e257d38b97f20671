#pragma once
// The geometry every part of the growing tree shares. Points lie in the x-y plane.
//
// The side vector of a direction d is normalised(d × forward) with its z set to 0: it points to
// the right of d (+x for up). Side one of a strip lies at −side (the left), side two at +side.
//
// A trunk's frame turns its grow direction to up, about its grow position: a point's local height
// is its y there. The rotation between opposite vectors (a trunk growing straight down) is a half
// turn about the axis Quaternion::FromToRotation picks for them, so the frame is always defined.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class TreeFrame {
public:
    TreeFrame(engine::Vector3 origin, engine::Vector3 direction);

    static engine::Vector3 Side(engine::Vector3 direction);

    engine::Vector3 ToLocal(engine::Vector3 world) const;
    engine::Vector3 ToWorld(engine::Vector3 local) const;
    // A direction turned into the frame, or back (rotation only).
    engine::Vector3 TurnIn(engine::Vector3 direction) const { return toUp_ * direction; }
    engine::Vector3 TurnOut(engine::Vector3 direction) const { return fromUp_ * direction; }
    // (x ÷ uvWidth, y ÷ uvHeight) of the point in the frame: one texture repeat per uvWidth across
    // and uvHeight along.
    engine::Vector2 UV(engine::Vector3 world, float uvWidth, float uvHeight) const;

private:
    engine::Vector3 origin_;
    engine::Quaternion toUp_;
    engine::Quaternion fromUp_;
};
