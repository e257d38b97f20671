/*
 * Shows the sound manager's two switches and the play time. Init copies both states onto the
 * switch objects; each switch handler flips one state in the manager, redraws its object from the
 * value read back, then saves. The page keeps no switch state of its own, so what it shows follows
 * the manager.
 */
#include "game/screens/setting/uiPageSetting.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/adapters/sound/SoundManager_FMod.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/GameSave_Common.h"
#include "game/screens/tabs/uiMainScreen.h"
#include "platform/web/WebPages.h"

CF_REFLECT(uiPageSetting);

namespace {

// Runs during static initialisation for the side effect of the Register calls; the closing true
// only gives the constant a value. Handlers are found by these strings, so a renamed method must
// keep its string, spelling included.
[[maybe_unused]] const bool kSettingMethods =
    (engine::ButtonMethods::Register<uiPageSetting>("MuiscButton", &uiPageSetting::MuiscButton),
     engine::ButtonMethods::Register<uiPageSetting>("EftSoundButton",
                                                    &uiPageSetting::EftSoundButton),
     engine::ButtonMethods::Register<uiPageSetting>("Link_Protocol", &uiPageSetting::Link_Protocol),
     engine::ButtonMethods::Register<uiPageSetting>("Link_Privacy", &uiPageSetting::Link_Privacy),
     true);

// Null without global data or without a sound manager, so callers test it first.
SoundManager_FMod* Sound() {
    const MHGlobalData* data = MHGlobalData::instance();
    return data ? data->mSoundMgr.get() : nullptr;
}

}  // namespace

uiPageSetting* uiPageSetting::Current() {
    uiMainScreen* main = uiMainScreen::Current();
    return main ? main->PageOf<uiPageSetting>(eGameTopTable::Setting) : nullptr;
}

void uiPageSetting::Init() {
    SoundManager_FMod* sound = Sound();
    if (!sound) return;
    SetObjState(MusicObj.get(), sound->bgmSwitch());
    SetObjState(SoundObj.get(), sound->eftSwitch());
}

void uiPageSetting::SetObjState(engine::GameObject* _orgObj, bool _isactive) {
    if (!_orgObj) return;
    // The two children get opposite states, whichever one the template left active.
    Ex_GameObject::to(ToolCore::FindGameObject(_orgObj, kOnState), _isactive);
    Ex_GameObject::to(ToolCore::FindGameObject(_orgObj, kOffState), !_isactive);
}

void uiPageSetting::MuiscButton() {
    SoundManager_FMod* sound = Sound();
    if (!sound) return;
    // Without an argument bgmSwitch reads, with one it writes: when on, the inner call gives true
    // and false is stored.
    sound->bgmSwitch(!sound->bgmSwitch());
    SetObjState(MusicObj.get(), sound->bgmSwitch());
    sound->SaveValue();
}

void uiPageSetting::EftSoundButton() {
    SoundManager_FMod* sound = Sound();
    if (!sound) return;
    sound->eftSwitch(!sound->eftSwitch());
    SetObjState(SoundObj.get(), sound->eftSwitch());
    sound->SaveValue();
}

void uiPageSetting::Link_Protocol() {
    platform::WebPages::Current().Open(platform::WebPage::TermsOfService);
}

void uiPageSetting::Link_Privacy() {
    platform::WebPages::Current().Open(platform::WebPage::PrivacyPolicy);
}

void uiPageSetting::Update() {
    if (engine::Text* time = mPlayTime.get()) {
        // The fraction is dropped, not rounded: 3661.9 seconds show as 01:01:01.
        time->SetText(kPlayTimeLabel + ToolCore::GetTimeShow(engine::Mathf::TruncToInt(
                                           GameSave_Common::instance()->mPlayerSave.mPlayTime)));
    }
}
