#pragma once
// One coin on the enemy board (template "Prefab/Utils/GroundLoot_gold"). The board's coin keeper
// (uiFightStuffMgr) makes the coins and sends them; the coin only moves:
//
//   coin->ComeOut(landing, 0.5f);                  // hops out of the dead enemy
//   coin->GotoDispear(hudCoinAnchor, 1.0f, step);  // flies to the money counter at a win
//
// ComeOut: the trail is hidden; the world position follows the cubic Bezier curve from where the
// coin is to the landing point whose inner control points are start + d × dist × 0.4 + up × 0.85
// and start + d × dist × 0.6 + up × 0.85 (d the unit direction, dist the distance in x and y
// only), linear in time (TweenMotion_SimpleBezierMove).
//
// GotoDispear: the coin is moving from now on (isMove) and never lies again; the trail shows;
// the position moves in a straight line to the target while mScaleRoot shrinks from 1 to 0.05,
// both linear over `time`. On arrival, in order: the counter step is released (the money shown
// steps up by this coin's share), the fight module's HUD (MHHookFightSystem::muiFight) plays its
// coin-hit effect, the coin's sprite object is hidden, and a trail root stops its effects and is
// destroyed 0.5 s later.
// Headless (Application::isHeadless(): nothing will be drawn) a coin does not hop (it stays where
// it was made) and does not shrink; its flight keeps its time and its arrival, which the counter
// steps up by.
// The coin's root is destroyed time + 0.5 s after the call by the engine's delayed destroy, which
// counts whether or not the coin is active: a coin sent off while hidden still goes (a delayed
// call on the coin itself would never start on an inactive object, and the coin would stay
// listed as flying for good).
//
// Fields set in the template: _type (0 is a coin, the only kind the keeper collects), mSpr,
// mScaleRoot, mTrilRoot (may be none).

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/viewmodel/UIDltNumber.h"

class GroundLoot : public engine::MonoBehaviour {
public:
    int _type = 0;
    engine::Ref<engine::SpriteRenderer> mSpr;
    engine::Ref<engine::GameObject> mScaleRoot;
    engine::Ref<engine::GameObject> mTrilRoot;
    bool misMove = false;
    // The counter step released on arrival, or none.
    std::shared_ptr<CutNumberTrigger> mCutNumber;

    bool isMove() const { return misMove; }

    // `_time`: seconds of the hop; the keeper passes 0.5.
    void ComeOut(engine::Vector3 _toPos, float _time);
    // `_time`: seconds of the flight; the keeper passes about 1.
    void GotoDispear(engine::Vector3 _toPos, float _time, std::shared_ptr<CutNumberTrigger> _cut);
    void EnableTrilRoot(bool _isEnable);

    // The hop's shape.
    static constexpr float kFirstRate = 0.4f;
    static constexpr float kSecondRate = 0.6f;
    static constexpr float kArcWidth = 0.85f;
    // The flight's end scale, and how long the coin and its trail outlast the flight.
    static constexpr float kArrivalScale = 0.05f;
    static constexpr float kLinger = 0.5f;

private:
    void Arrive();

    BOOST_DESCRIBE_CLASS(GroundLoot, (engine::MonoBehaviour),
                         (_type, mSpr, mScaleRoot, mTrilRoot, misMove), (), ())
};
