// The HUD's level part: the refresh at every Ready, the challenge countdown and the two buttons
// (uiFightChargeModelRun.h).

#include <string>

#include "engine/math/Mathf.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/core/event/EventInterface.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "game/fight/views/camera/GameFightCameraMgr.h"
#include "game/fight/views/hud/uiFightChargeModelRun.h"

using engine::TextFormat;

namespace {

// The comma expression runs both registrations while static objects are initialised and then
// yields true. The variable is never read; it only gives the calls a place to run, hence
// maybe_unused.
[[maybe_unused]] const bool kHudButtons =
    (engine::ButtonMethods::Register<uiFightChargeModelRun>("ResetLevelBtn",
                                                            &uiFightChargeModelRun::ResetLevelBtn),
     engine::ButtonMethods::Register<uiFightChargeModelRun>(
         "ChallengeLevelBtn", &uiFightChargeModelRun::ChallengeLevelBtn),
     true);

// Gives a borrowed pointer, null when there is no fight system or it holds no process. Callers
// test it each time and don't keep it.
hookFightSysProcess* Loop() {
    MHHookFightSystem* fight = MHHookFightSystem::instance();
    return fight ? fight->mProcessMgr.get() : nullptr;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void uiFightChargeModelRun::Reset() {
    UpdateUILevelInfo();
}

// Repaints the whole level part from the loop and the save, so it can run again at any time. The
// challenge button and the countdown are hidden first, and the branches below show again what
// applies.
void uiFightChargeModelRun::UpdateUILevelInfo() {
    GlodDltNumber();
    BindCanvasCamera();
    ShowCanvas(true);
    // This method runs at each Reset, so misInit keeps the bus registration to a single one.
    if (!misInit) {
        EventInterface::RegistEventListener(this);
        misInit = true;
    }
    const hookFightSysProcess* loop = Loop();
    const RunLevelTray run = loop ? loop->runLevelTray() : RunLevelTray{};
    const CurrentLevelInfo& farthest = GameSave_Common::instance()->mLevelSave.mRunMaxLevelInfo;
    Ex_GameObject::to(mBtnChallenge, false);
    Ex_GameObject::to(mCoolDownRoot, false);
    int stars = 0;
    float multiplier = 1.0f;

    // Only the farthest level has progress to show. A level already passed takes the other branch:
    // the old-level root and the maximum speed data.
    if (GameTool_Vals::isFarthestlevel(run.mSection, run.mLevel)) {
        if (const MapDesign* map = GameTool_Resource::GetMainMap(run.mSection, run.mLevel)) {
            Ex_GameObject::to(mOldShowRoot, false);
            const float progress = engine::Mathf::Clamp01(farthest.mExps / map->expValue);
            if (mLevelProcessBar) mLevelProcessBar->SetFillAmount(progress);
            // Truncation keeps the text from reading 100% early: a progress of 0.999 gives 99%,
            // and 100% appears only at a full 1.0, the value that also brings the challenge
            // button.
            SetText(mLevelPorcessTxt,
                    std::to_string(engine::Mathf::TruncToInt(progress * 100.0f)) + "%");
            // With a nonzero mState the farthest level is shown like a passed one, without button
            // or countdown.
            if (farthest.mState != 0) {
                Ex_GameObject::to(mBtnChallenge, false);
                Ex_GameObject::to(mCoolDownRoot, false);
                Ex_GameObject::to(mOldShowRoot, true);
                SwitchProcessOrNextBtn(false);
            } else {
                SwitchProcessOrNextBtn(progress < 1.0f);
                Ex_GameObject::to(mBtnChallenge, progress >= 1.0f);
                const bool challenge = loop && loop->IsCDMode();
                SwitchProcessOrNextBtn(!challenge);
                Ex_GameObject::to(mCoolDownRoot, challenge);
                // The countdown is filled in here so that it doesn't show old values until the
                // next Update. Hiding the button must come after the line that shows it at full
                // progress.
                if (challenge) {
                    UpdateCDInfo();
                    Ex_GameObject::to(mBtnChallenge, false);
                }
            }
        }
        // Outside the map test, so stars and multiplier are filled in even when the level has no
        // map entry.
        GameTool_Vals::GetLevelSpeedData(farthest.mSepLevel, stars, multiplier);
    } else {
        SwitchProcessOrNextBtn(false);
        Ex_GameObject::to(mOldShowRoot, true);
        GameTool_Vals::GetMaxSpeedData(stars, multiplier);
    }

    const std::string title = TextFormat::Format("第{0}关", run.mLevel);
    for (const auto* text : {&mLevelIndexTxt, &mLevelIndex2Txt, &mLevelIndex3Txt})
        SetText(*text, title);
    SetStar(stars);
    SetText(mExpTxt, TextFormat::Format("经验x<size=40>{0:F1}</size>", multiplier));
    FollowMoney();
    // Without a loop, -1 fails the test below just as a level with no recorded time does, and both
    // rate texts are hidden.
    const float last = loop ? loop->lastTime() : -1.0f;
    for (const auto* text : {&mLevelRateTxt, &mLevelRate2Txt}) {
        if (!*text) continue;
        if (last > 0.0f) SetText(*text, TextFormat::Format("关卡时间:{0:F1}s", last));
        Ex_GameObject::to((*text)->gameObject(), last > 0.0f);
    }
}

// Fills in a camera only where a camera-space canvas has none, so one already assigned is kept. If
// the fight camera doesn't exist yet, the next refresh tries again.
void uiFightChargeModelRun::BindCanvasCamera() {
    auto* canvas = gameObject()->GetComponent<engine::Canvas>();
    if (!canvas || canvas->renderMode() != engine::RenderMode::ScreenSpaceCamera ||
        canvas->worldCamera())
        return;
    if (const GameFightCameraMgr* camera = GameFightCameraMgr::Global(); camera && camera->mCamera)
        canvas->SetWorldCamera(camera->mCamera.get());
}

void uiFightChargeModelRun::UpdateCDInfo() {
    const hookFightSysProcess* loop = Loop();
    if (!loop) return;
    const float limit = loop->MaxCDTime();
    // With a limit of 30 s and 12 s run, left is 0.6: the bar stands at 0.6 and the text reads
    // 18.0s.
    const float left = 1.0f - loop->runTime() / limit;
    if (mCoolDownProcessBar) mCoolDownProcessBar->SetFillAmount(left);
    SetText(mCoolDownText, TextFormat::Format("{0:F1}s", limit * left));
}

void uiFightChargeModelRun::Update() {
    const hookFightSysProcess* loop = Loop();
    if (loop && loop->IsCDMode()) UpdateCDInfo();
}

// Writes over what UpdateUILevelInfo put in mLevelRateTxt, without changing whether the text is
// active. Section 1, level 3 with no recorded time and "x" passed in gives "关卡1-3x".
void uiFightChargeModelRun::SetLevelRateTxt(const std::string& _text) {
    const hookFightSysProcess* loop = Loop();
    if (!loop || !mLevelRateTxt) return;
    const RunLevelTray& run = loop->runLevelTray();
    std::string rate = TextFormat::Format("关卡{0}-{1}", run.mSection, run.mLevel);
    if (loop->lastTime() > 0.0f)
        rate += ",关卡经验:" + GameTool_Vals::GetLevelSpd(loop->lastTime());
    mLevelRateTxt->SetText(rate + _text);
}

void uiFightChargeModelRun::ResetLevelBtn() {
    if (hookFightSysProcess* loop = Loop()) loop->BreakToReset();
}

void uiFightChargeModelRun::ChallengeLevelBtn() {
    if (hookFightSysProcess* loop = Loop()) loop->HandleBreakChallengeReset();
}
