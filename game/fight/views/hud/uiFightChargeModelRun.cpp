/*
 * Runs the fight panel's money counter, stars and coin effect. A money event leads to FollowMoney,
 * which reads the saved amount and sets the counter; the counter's callback, ShowGlodChange, then
 * writes the short number into the text. The counter is made on first use. Awake leaves the canvas
 * off, and OnDestroy removes the event listener only when misInit is set.
 */
#include "game/fight/views/hud/uiFightChargeModelRun.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/save/GameSave_Common.h"

CF_REFLECT(uiFightChargeModelRun);

using engine::GameObject;

void uiFightChargeModelRun::Awake() {
    if (mCoinHitEft) mCoinHitEft->SetActive(false);
    // The template's texts and stars are placeholders: nothing shows before the first refresh.
    ShowCanvas(false);
}

void uiFightChargeModelRun::ShowCanvas(bool shown) {
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->SetEnabled(shown);
}

void uiFightChargeModelRun::OnDestroy() {
    if (misInit) EventInterface::UnRegistEventListener(this);
    misInit = false;
}

void uiFightChargeModelRun::ListEventMethods(EventMethodList& methods) {
    methods.Add<&uiFightChargeModelRun::MoneyChange>();
}

UIDltNumber& uiFightChargeModelRun::GlodDltNumber() {
    if (!mGlodDltNumber) {
        mGlodDltNumber = std::make_unique<UIDltNumber>();
        // The callback can hold this because the panel owns the counter and outlives it.
        mGlodDltNumber->Init([this](UIDltNumber& number) { ShowGlodChange(number); });
    }
    return *mGlodDltNumber;
}

void uiFightChargeModelRun::SetStar(int _count) {
    for (std::size_t i = 0; i < mStarts.size(); ++i) {
        const engine::Ref<GameObject>& star = mStarts[i];
        if (!star) continue;
        // A count of 2 lights stars 0 and 1 but not star 2; an unset entry is skipped yet still
        // takes up its index.
        const bool lit = static_cast<int>(i) < _count;
        Ex_GameObject::to(ToolCore::FindGameObject(star, "yes"), lit);
        Ex_GameObject::to(ToolCore::FindGameObject(star, "no"), !lit);
    }
}

void uiFightChargeModelRun::ShowGlodChange(UIDltNumber& _number) {
    if (!mGoldTxt) return;
    // The cast drops the fraction, so 1234.9 is shown as 1234 would be.
    const auto shown = static_cast<std::int64_t>(_number.ShowValue());
    mGoldTxt->SetText(ToolCore::ValueShortUnit(shown, 2));
}

void uiFightChargeModelRun::MoneyChange(Event_UI_MoneyChangeEvent& /*_event*/) {
    FollowMoney();
}

void uiFightChargeModelRun::FollowMoney() {
    GlodDltNumber().SetValue(static_cast<float>(GameSave_Common::instance()->GetMoney()), 0);
}

void uiFightChargeModelRun::PlayCoinHitEft() {
    // Tested ahead of both the flash and the sound, so a locked call gives neither.
    if (Ex::isLocked(kCoinEftLockName, kCoinEftLock, false)) return;
    if (mCoinHitEft) {
        GameObject* flash = Instantiate(mCoinHitEft.get(), mCoinHitEft->transform()->parent());
        // The template is hidden in Awake, and its copy would start hidden too.
        flash->SetActive(true);
        auto* tray = flash->GetComponent<EffectPlayTraySingle>();
        if (!tray) tray = flash->AddComponent<EffectPlayTraySingle>();
        tray->PlayAndDestory();
    }
    GameTool_Sound::PlaySound(kCoinCollectSound);
}

void uiFightChargeModelRun::SwitchProcessOrNextBtn(bool _isShow) {
    Ex_GameObject::to(mLevelProcessBarRoot, _isShow);
    Ex_GameObject::to(mStarProcessRoot, _isShow);
}
