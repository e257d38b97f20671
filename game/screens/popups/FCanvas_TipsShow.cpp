/*
 * Fills the tips popup's two texts and closes it for good, with the close button reaching Hide by
 * its registered name.
 */
#include "game/screens/popups/FCanvas_TipsShow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "game/data/adapters/sound/GameTool_Sound.h"

CF_REFLECT(FCanvas_TipsShow);

namespace {

// The registration runs while this constant is initialised; its value is not read.
[[maybe_unused]] const bool kTipsMethods =
    (engine::ButtonMethods::Register<FCanvas_TipsShow>("Hide", &FCanvas_TipsShow::Hide), true);

}  // namespace

void FCanvas_TipsShow::Set(const std::string& _title, const std::vector<std::string>& lines) {
    if (mTitle) mTitle->SetText(_title);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (mContext) mContext->SetText(text);
}

void FCanvas_TipsShow::Hide() {
    // Goes before the base Hide, so that this close destroys the popup.
    misHideToDestory = true;
    AFloatCanvas::Hide();
    GameTool_Sound::PlaySound(kCloseSound);
}
