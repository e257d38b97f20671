#pragma once
// The game's one normal stage ("Game"). Its module handlers, in this order: the affixes
// MHAffixUpgrade, the screens MHUIManager, the charge machine MHChargeSystem, the idle fight
// MHHookFightSystem and the top messages MHMessageSystem. Start queues the first-enter stream
// (LS_FirstEnterGame) and notes the time; each update adds the frame's unscaled time to the
// player's play time (saved with the next save), summed in double precision (PlayTimeSum.h).
//
// Focus on the stage's bus, once the fight runs (MHHookFightSystem's IsPlatying, set at the end
// of the first-enter stream): a loss notes the time; a gain while the application has focus
// grants the offline reward, with 30 s of drop protection, when more than 60 s passed since the
// loss. Pause changes nothing.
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
#include "framework/core/event/FrameworkEvents.h"
#include "framework/core/stage/NormalStageBase.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/save/PlayTimeSum.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/shell/message/MHMessageSystem.h"
#include "game/shell/ui/MHUIManager.h"

class StageGame : public NormalStageBase {
public:
    static constexpr float kMaxOffLineSeconds = 28800.0f;
    static constexpr int kMaxOffLineMoneyMinutes = 20;
    static constexpr float kSecondsPerLootRoll = 120.0f;
    static constexpr int kMaxOffLineLootRolls = 15;

    StageGame();

    static constexpr float kRefocusRewardAfterSeconds = 60.0f;
    static constexpr float kRefocusDropProtectSeconds = 30.0f;

    int mCountDown = 0;  // never used
    MHUIManager* mUIMgr = nullptr;
    MHChargeSystem* mChargeSystem = nullptr;
    MHHookFightSystem* mHookFight = nullptr;
    MHAffixUpgrade* mAffix = nullptr;
    MHMessageSystem* mMessage = nullptr;
    // When the stage started, then when the application last lost focus while the fight ran.
    DateTime mLastTime;
    // The play time the updates add to, summed in double precision.
    PlayTimeSum mPlayTime;

    void Initialize() override;
    void Start() override;
    void Update() override;
    void Destory() override;

    void Event_OnApplicationFocus(Event_System_OnApplicationFocus& e) { HandleOffLine(e.isFocus); }
    void Event_OnApplicationPause(Event_System_OnApplicationPause& /*e*/) {}
    void HandleOffLine(bool hasFocus);
    static void HandleOffLineReward(float totalSeconds, float dropProtectSeconds);
    // Seconds of the local wall clock from `then` to now, as a float; below 0 when the clock was
    // set back.
    static float SecondsSince(DateTime then);

    void ListEventMethods(EventMethodList& methods) override {
        NormalStageBase::ListEventMethods(methods);
        methods.Add<&StageGame::Event_OnApplicationFocus>();
        methods.Add<&StageGame::Event_OnApplicationPause>();
    }

    BOOST_DESCRIBE_CLASS(StageGame, (NormalStageBase), (), (), ())
};
