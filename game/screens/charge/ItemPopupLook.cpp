/*
 * Fills the parts that item popups share and keeps no state: each call works on the targets or
 * values it is given. Text and colour calls pass over an unset target, so a popup may leave parts
 * of its layout out. The affix module and the tips popup are checked for null before use.
 */
#include "game/screens/charge/ItemPopupLook.h"

#include <algorithm>

#include "engine/text/TextFormat.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/screens/popups/FCanvas_TipsShow.h"

void ItemPopupLook::SetText(const engine::Ref<engine::Text>& target, const std::string& content) {
    if (engine::Text* text = target.get()) text->SetText(content);
}

void ItemPopupLook::SetColor(const engine::Ref<engine::Text>& target, engine::Color color) {
    if (engine::Text* text = target.get()) text->SetColor(color);
}

void ItemPopupLook::ShowQualityEft(const std::vector<engine::Ref<engine::GameObject>>& efts,
                                   int quality) {
    for (const engine::Ref<engine::GameObject>& eft : efts) {
        if (eft) eft->SetActive(false);
    }
    // Leaves before the clamp, whose upper bound would be -1 here. With five effects, quality 7
    // shows index 4 and quality -1 shows index 0.
    if (efts.empty()) return;
    const int last = static_cast<int>(efts.size()) - 1;
    if (engine::GameObject* shown =
            efts[static_cast<std::size_t>(std::clamp(quality, 0, last))].get())
        shown->SetActive(true);
}

std::string ItemPopupLook::HitsText(int whole, float fraction) {
    std::string text = std::to_string(whole);
    if (fraction > 0.0f) text += engine::TextFormat::Format("+1({0:F0}%)", fraction * 100.0f);
    return text;
}

std::string ItemPopupLook::AffixDesc(const AffixSaveStruct& affix) {
    MHAffixUpgrade* affixes = MHAffixUpgrade::instance();
    const AffixJsonTray* definition = affixes ? affixes->GetSavedAffixJsonTray(affix) : nullptr;
    return definition ? definition->GetDesc(affix) : std::string();
}

void ItemPopupLook::ShowDecomposed(std::int64_t money) {
    if (FCanvas_TipsShow* tips = FCanvas_TipsShow::Instance()) {
        tips->Show(nullptr);
        tips->Set(kDecomposeTitle, {kDecomposeLine + std::to_string(money)});
    }
    // Outside the check, so the sound plays even when there is no tips popup.
    GameTool_Sound::PlaySound(kDecomposeSound);
}
