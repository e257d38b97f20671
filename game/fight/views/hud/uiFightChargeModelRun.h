#pragma once
// The fight HUD: the panel below the board on "FightDownUICanvas" of the fight root. It shows
// the level titles, the experience progress of the farthest level with its stars and
// multiplier, the last board's time, the money with its coin arrival effect, and the reset and
// challenge buttons with the challenge countdown. The fight loop refreshes it at every Ready
// (Reset); between refreshes only the countdown, the money and the coin effect change.
//
// The refresh (UpdateUILevelInfo) reads the loop (R its run level, its challenge mode, its last
// time) and the save's farthest level I:
//   the challenge button and the countdown hidden; stars s = 0, multiplier m = 1
//   R is the farthest level, its map loaded: mOldShowRoot hidden, p = clamp01(I.mExps /
//     expValue) on the bar and as "(int)(p × 100)%";
//     every level done (I.mState != 0): only mOldShowRoot shows (no bar, stars, button, count)
//     else: challenge mode: only the countdown (UpdateCDInfo); outside it: the bar and the
//       stars, and the challenge button once p >= 1
//     (s, m) of I.mSepLevel (GameTool_Vals::GetLevelSpeedData)
//   R is not the farthest: no bar or stars, mOldShowRoot shown, (s, m) = (3, 2.0)
//   the three titles "第{level}关"; SetStar(s); "经验x<size=40>{m, one decimal}</size>"; the
//   counter at the money; the two time texts "关卡时间:{last time, one decimal}s" shown when a
//   board was won (last time above 0), else hidden.
// UpdateCDInfo, with T the loop's MaxCDTime and t its runTime: the countdown bar's fill is
// 1 - t / T and its text T × (1 - t / T) with one decimal and "s"; it runs every frame while
// challenge mode is on. The reset button calls the loop's BreakToReset, the challenge button
// its HandleBreakChallengeReset (bound by name in the template: "ResetLevelBtn",
// "ChallengeLevelBtn"). Without the fight module nothing of the loop is read or called.
//
// Money: the counter (GlodDltNumber, a UIDltNumber) shows its shown value through the money
// text ("ToolCore::ValueShortUnit" of its whole part, 2 decimals). Every money change on the
// stage's bus (Event_UI_MoneyChangeEvent) and every refresh set it with SetValue(money, 0): the
// real value becomes the money and the shown value moves by the same difference, so pieces
// still pending (coins in flight) keep their worth and the shown value lands exactly on the
// money with the last of them; a change while coins fly is never counted twice. The coin keeper
// cuts a won board's money into one piece per coin, which each coin releases on arrival.
//
// PlayCoinHitEft: at most once per 0.08 s of real time (the lock "CoinEft"), a copy of the coin
// effect template under its parent, at its place and scale, plays once and destroys itself, and
// "event:/Main/Main_Coin_Collect" plays.
//
// When created it hides the effect template and switches its canvas off until the first refresh
// (the template's placeholder texts and stars never show); the listener is registered at the first
// refresh and removed when the panel is destroyed.
//
// The panel's canvas stands in front of the fight camera (a screen-space-camera canvas): every
// refresh gives a canvas of that mode without a camera the fight camera's (GameFightCameraMgr::
// Global), so that the gold icon's world position is where the coins seen by that camera fly.

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/event/EventMethods.h"
#include "framework/core/viewmodel/UIDltNumber.h"
#include "game/data/save/Event_UI_MoneyChangeEvent.h"

class uiFightChargeModelRun : public engine::MonoBehaviour, public IEventListener {
public:
    engine::Ref<engine::Text> mLevelIndexTxt;
    engine::Ref<engine::Text> mLevelIndex2Txt;
    engine::Ref<engine::Text> mLevelIndex3Txt;
    engine::Ref<engine::Text> mLevelRateTxt;
    engine::Ref<engine::Text> mLevelRate2Txt;
    engine::Ref<engine::Text> mLevelPorcessTxt;
    engine::Ref<engine::Image> mLevelProcessBar;
    engine::Ref<engine::Text> mExpTxt;
    engine::Ref<engine::Text> mGoldTxt;
    engine::Ref<engine::Transform> mGlodTrans;
    std::vector<engine::Ref<engine::GameObject>> mStarts;
    engine::Ref<engine::GameObject> mLevelProcessBarRoot;
    engine::Ref<engine::GameObject> mStarProcessRoot;
    engine::Ref<engine::GameObject> mOldShowRoot;
    engine::Ref<engine::GameObject> mBtnChallenge;
    engine::Ref<engine::GameObject> mCoolDownRoot;
    engine::Ref<engine::Text> mCoolDownText;
    engine::Ref<engine::Image> mCoolDownProcessBar;
    engine::Ref<engine::GameObject> mCoinHitEft;

    // The money counter; made with its change callback at the first refresh.
    UIDltNumber& GlodDltNumber();
    bool misInit = false;

    // The full refresh, at every Ready.
    void Reset();
    void UpdateUILevelInfo();
    void UpdateCDInfo();
    // The i-th star shows "yes" when i < n, "no" otherwise.
    void SetStar(int _count);
    void ShowGlodChange(UIDltNumber& _number);
    void MoneyChange(Event_UI_MoneyChangeEvent& _event);
    void PlayCoinHitEft();
    // Shows or hides the progress-bar and star groups together.
    void SwitchProcessOrNextBtn(bool _isShow);
    // "关卡{section}-{level}" of the run, then ",关卡经验:" and the speed of the last time when a
    // board was won, then `_text`, into mLevelRateTxt.
    void SetLevelRateTxt(const std::string& _text);
    void ResetLevelBtn();
    void ChallengeLevelBtn();

    void ListEventMethods(EventMethodList& methods) override;

    static constexpr float kCoinEftLock = 0.08f;  // seconds of real time between two effects
    static constexpr const char* kCoinEftLockName = "CoinEft";
    static constexpr const char* kCoinCollectSound = "event:/Main/Main_Coin_Collect";

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The counter at the player's money in one step (SetValue(money, 0)).
    void FollowMoney();
    void BindCanvasCamera();
    void ShowCanvas(bool shown);

    std::unique_ptr<UIDltNumber> mGlodDltNumber;

    BOOST_DESCRIBE_CLASS(uiFightChargeModelRun, (engine::MonoBehaviour),
                         (mLevelIndexTxt, mLevelIndex2Txt, mLevelIndex3Txt, mLevelRateTxt,
                          mLevelRate2Txt, mLevelPorcessTxt, mLevelProcessBar, mExpTxt, mGoldTxt,
                          mGlodTrans, mStarts, mLevelProcessBarRoot, mStarProcessRoot, mOldShowRoot,
                          mBtnChallenge, mCoolDownRoot, mCoolDownText, mCoolDownProcessBar,
                          mCoinHitEft),
                         (), ())
};
