/*
 * Bridges the text boxes and BackgroundControl: each handler writes the typed text into the
 * control's fields, then calls the matching operation, which does its own checking and saving.
 * Money is the exception, since the control holds it as an int and the text must be parsed here
 * first. Without a bound control every handler does nothing.
 */
#include "game/screens/dev/BackgroundControlForm.h"

#include "engine/reflect/Reflect.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/core/ex/Ex.h"

CF_REFLECT(BackgroundControlForm);

namespace {

// These names are the form's own and differ in part from the control's: "GotoFar" here ends in
// GotoFarest there.
[[maybe_unused]] const bool kFormMethods = (engine::ButtonMethods::Register<BackgroundControlForm>(
                                                "AddSkill", &BackgroundControlForm::AddSkill),
                                            engine::ButtonMethods::Register<BackgroundControlForm>(
                                                "AddWeapon", &BackgroundControlForm::AddWeapon),
                                            engine::ButtonMethods::Register<BackgroundControlForm>(
                                                "SetMoney", &BackgroundControlForm::SetMoney),
                                            engine::ButtonMethods::Register<BackgroundControlForm>(
                                                "GotoFar", &BackgroundControlForm::GotoFar),
                                            true);

// An unbound box reads as empty text, which AddOneFumoSkill and AddOneWeapon refuse as a name.
std::string Typed(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

}  // namespace

void BackgroundControlForm::AddSkill() {
    if (!mControl) return;
    mControl->mAddSkillName = Typed(mSkillName);
    mControl->AddOneFumoSkill();
}

void BackgroundControlForm::AddWeapon() {
    if (!mControl) return;
    mControl->mAddWeaponName = Typed(mWeaponName);
    mControl->AddOneWeapon();
}

void BackgroundControlForm::SetMoney() {
    if (!mControl) return;
    // Parsing comes before any write, so refused text leaves the control's earlier mSetmoney in
    // place and no save is made.
    const std::optional<int> money = engine::NumberParse::ParseInt(Typed(mMoney));
    if (!money) {
        Ex::logError("BackgroundControlForm: the money must be a whole number, not \"" +
                     Typed(mMoney) + "\"");
        return;
    }
    mControl->mSetmoney = *money;
    mControl->SetMoney();
}

void BackgroundControlForm::GotoFar() {
    if (!mControl) return;
    // Both texts are handed over unparsed, because GotoFarest parses them and checks them against
    // the level tuning.
    mControl->mFarSection = Typed(mSection);
    mControl->mFarLevel = Typed(mLevel);
    mControl->GotoFarest();
}
