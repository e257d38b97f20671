#pragma once
// The game's one normal stage ("Game"). Its module handlers, in this order: the affixes
// MHAffixUpgrade, the screens MHUIManager, the charge machine MHChargeSystem, the idle fight
// MHHookFightSystem and the top messages MHMessageSystem. Start queues the first-enter stream
// (LS_FirstEnterGame) and notes the time; each update adds the frame's unscaled time to the
// player's play time (saved with the next save).
//
// The offline reward (HandleOffLineReward, also the first-enter stream's for the time since the
// last save), for t seconds away and p seconds of drop protection, from the map of the saved
// level (nothing at all without it):
//   t is taken within 0 and 28 800 s (a negative time, the clock set back, counts as 0);
//   money  min(trunc(t / 60), 20) x the map's currency, added to the player;
//   loot   when p < t, min(trunc(t / 120), 15) level-win rolls on page 0 of the map's level;
//   the tips popup "离线奖励" with "离线时间:<t as HH:MM:SS>", "离线金钱:<money>", "离线武器:<new
//   weapons>" and "离线技能:<new skills>", the last two marked "(背包已满)" when the bag is at
//   its limit. Nothing is saved here.

#include <boost/describe/class.hpp>

#include "framework/core/date/DateTime.h"
#include "framework/core/stage/NormalStageBase.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/shell/message/MHMessageSystem.h"
#include "game/shell/ui/MHUIManager.h"

class StageGame : public NormalStageBase {
public:
    static constexpr float kMaxOffLineSeconds = 28800.0f;
    static constexpr int kMaxOffLineMoneyMinutes = 20;
    static constexpr float kSecondsPerLootRoll = 120.0f;
    static constexpr int kMaxOffLineLootRolls = 15;

    StageGame();

    int mCountDown = 0;  // never used
    MHUIManager* mUIMgr = nullptr;
    MHAffixUpgrade* mAffix = nullptr;
    MHMessageSystem* mMessage = nullptr;
    // When the stage started, then when the application last lost focus while the fight ran.
    DateTime mLastTime;

    void Initialize() override;
    void Start() override;
    void Update() override;
    void Destory() override;

    static void HandleOffLineReward(float totalSeconds, float dropProtectSeconds);

    BOOST_DESCRIBE_CLASS(StageGame, (NormalStageBase), (), (), ())
};
