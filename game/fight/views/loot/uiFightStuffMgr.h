#pragma once
// The coins on the enemy board (uiFightEnemyZone::mStuffMgr). An enemy that dies for good drops
// two or three coins that hop out around its feet; when the board is won every resting coin
// flies to the HUD's money counter, each arrival stepping the shown money up by its share. The
// coins are only a display: the settlement adds the money itself.
//
//   stuff->CreateGlod(enemyStandPos);  // at a last death
//   stuff->StartToCollect(1.0f);       // at a win, after the settlement
//   stuff->ClearAll();                 // when the board clears or is broken off
//
// CreateGlod(p), in draw order: n = Range(2, 4); the drop sound "event:/Main/Main_Coin_Drop"
// plays once; for each coin, a copy of "Prefab/Utils/GroundLoot_gold" under mParent at p, d =
// (Range(-1, 1), Range(-1, 1)) (each -1 or 0) normalised (zero stays zero) times Range(0.35,
// 1.2), these three from the presentation generator (where a coin lands only shows), and the coin
// hops in 0.5 s to (p.x + d.x, p.y, p.z + d.y): on the spot, toward -x, toward -z or diagonally
// toward both, 0.35 to 1.2 units away.
//
// StartToCollect(t): the resting coins of kind 0, in drop order, fly to the world position of
// the HUD's mGlodTrans in t × Range(0.9, 1.1) seconds each; the HUD's counter is cut with
// SetValue(money, count) into one piece per coin (no coin: the money shows at once). Without a
// HUD in the fight module nothing is sent.
//
// ClearAll destroys and forgets the resting coins; coins in flight stay listed and finish.
//
// mLoots holds weak references: a coin gone (it destroys itself after its flight, or the board
// destroyed it) drops off the list at the next operation, so the list never grows over many
// boards.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/fight/views/loot/GroundLoot.h"

class uiFightChargeModelRun;

class uiFightStuffMgr : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> mParent;
    std::vector<engine::Ref<GroundLoot>> mLoots;

    void CreateGlod(engine::Vector3 orgPos);
    // To the fight module's HUD (MHHookFightSystem::muiFight).
    void StartToCollect(float _time);
    // To that HUD's coin anchor and counter.
    void StartToCollect(float _time, uiFightChargeModelRun& _hud);
    void ClearAll();

    static constexpr float kComeOutTime = 0.5f;
    static constexpr const char* kDropSound = "event:/Main/Main_Coin_Drop";

private:
    // Forgets the coins that are gone.
    void PruneGone();

    BOOST_DESCRIBE_CLASS(uiFightStuffMgr, (engine::MonoBehaviour), (mParent), (), ())
};
