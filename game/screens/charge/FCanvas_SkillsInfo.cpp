/*
 * Fills the skill popup and handles decomposing the shown skill. Set stores the definition and a
 * copy of the bag record, then Reset redraws everything; without a record the popup shows the bare
 * definition at level 1. The place it was opened from decides whether the decompose button shows
 * and which weapons' affixes count towards the extra hits. Decomposing removes the record from the
 * bag, pays the money, saves, and closes the popup.
 */
#include "game/screens/charge/FCanvas_SkillsInfo.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/screens/charge/CardLook.h"
#include "game/screens/charge/ItemPopupLook.h"
#include "game/screens/charge/uiPageCharge.h"

CF_REFLECT(FCanvas_SkillsInfo);

namespace {

// The initialiser registers both methods by name while statics are initialised, before a button
// can look them up. The comma expression runs the two calls in order and yields true; the constant
// itself is not read.
[[maybe_unused]] const bool kSkillsInfoMethods =
    (engine::ButtonMethods::Register<FCanvas_SkillsInfo>("Hide", &FCanvas_SkillsInfo::Hide),
     engine::ButtonMethods::Register<FCanvas_SkillsInfo>("resolveClickEvent",
                                                         &FCanvas_SkillsInfo::resolveClickEvent),
     true);

void SetText(const engine::Ref<engine::Text>& target, const std::string& content) {
    ItemPopupLook::SetText(target, content);
}

void ShowTextObject(const engine::Ref<engine::Text>& text, bool shown) {
    if (const engine::Text* target = text.get()) target->gameObject()->SetActive(shown);
}

bool IsAssist(const LR_SkillCell& definition) {
    const LRA_AtkerRoot* ability = definition._AbilityObj.get();
    // A skill without an ability object does not count as an assist.
    return ability && ability->_abilitytype == eAbilityConfigType::Assist;
}

// The weapon guids that the place the popup was opened from deploys.
std::vector<std::string> DeployedWeapons(int state) {
    std::vector<std::string> guids;
    MHChargeSystem* charge = MHChargeSystem::instance();
    // Without a charge system, or for an origin other than the two below, the list is empty and no
    // weapon bonus applies.
    if (!charge) return guids;
    // The machine cell case reads the saved deployment, while the edit cell case reads the layout
    // being edited, so the popup matches what the player sees in each place.
    if (state == FCanvas_SkillsInfo::kFromMachineCell && charge->mSaveHandler) {
        ChargeDeploySingle* deploy = charge->mSaveHandler->GetCurrentDeploy();
        const ChargeDeploySubPage* page = deploy ? deploy->GetCurentSubPage() : nullptr;
        if (page) {
            for (const ChargeDeployGrid& grid : page->GetWeapon())
                guids.push_back(grid.mConnectionValue);
        }
    } else if (state == FCanvas_SkillsInfo::kFromEditCell && charge->mEidtor) {
        if (const CSE_Root* layout = charge->mEidtor->curentCSE()) {
            for (const std::shared_ptr<CSE_Single>& cell : layout->weaponList()) {
                if (cell && !cell->isEmpty()) guids.push_back(cell->value());
            }
        }
    }
    return guids;
}

}  // namespace

void FCanvas_SkillsInfo::Set(LR_SkillCell& _lrCell, const BagSkillSaveStruct* _save, int _from) {
    mlrData = &_lrCell;
    // The record is copied, so later changes to the bag do not alter what the popup shows, and the
    // pointer need not outlive this call. A null record also clears the copy left by the previous
    // skill.
    msaveData = _save ? std::optional<BagSkillSaveStruct>(*_save) : std::nullopt;
    Reset(_from);
}

void FCanvas_SkillsInfo::Hide() {
    AFloatCanvas::Hide();
    GameTool_Sound::PlaySound(ItemPopupLook::kCloseSound);
}

std::string FCanvas_SkillsInfo::KindText(const LR_SkillCell& definition) {
    const LRA_AtkerRoot* ability = definition._AbilityObj.get();
    eAttackDetailType kind = ability ? ability->_attackType : eAttackDetailType::attack;
    // The object's name overrides the ability's attack type, so this one skill is listed as a
    // splitting skill whatever its ability says. A skill without an ability falls back to attack.
    if (definition.gameObject()->name() == kSelfAddSkill) kind = eAttackDetailType::selfadd;
    switch (kind) {
        case eAttackDetailType::diffusion:
        case eAttackDetailType::longrange:
        case eAttackDetailType::selfadd:
            return "分裂技能";
        case eAttackDetailType::assist:
            return "辅助技能";
        default:
            return "攻击技能";
    }
}

void FCanvas_SkillsInfo::Reset(int _from) {
    const LR_SkillCell* definition = mlrData.get();
    if (!definition) return;
    SetText(mNameTxt, definition->_name);
    // Only the bag origin offers decomposing. The branch without a record below hides the button
    // again, so this line has to come first.
    CardLook::Show(mResolveButton, _from == kFromBag);
    // These defaults stand for a skill without a bag record: level 1, no extra attack, and the
    // definition's own energy.
    int level = 1;
    int extra = 0;
    int energy = definition->_Energy;
    if (msaveData) {
        level = msaveData->_level;
        // The fraction is cut off, not rounded: 12.9 becomes 12.
        extra = engine::Mathf::TruncToInt(msaveData->_exAtk);
        energy += msaveData->_exEnergy;
        SetText(mResolveMoney,
                ToolCore::ValueShortUnit(GameTool_Vals::ResolveSkill(*msaveData), 1));
        ShowTextObject(mResolveMoney, true);
        CardLook::Show(mexAtkRoot, true);
    } else {
        ShowTextObject(mResolveMoney, false);
        CardLook::Show(mResolveButton, false);
        CardLook::Show(mexAtkRoot, false);
    }
    SetText(mLvTxt, "lv" + std::to_string(level));
    SetText(mEnergyTxt, std::to_string(energy));
    if (engine::Image* icon = mIcons.get()) icon->SetSprite(definition->_icon.get());
    SetText(mExatkValue, ToolCore::ValueShortUnit(extra, 1));
    SetText(menchantType, KindText(*definition));
    // Assists and other skills use separate groups, and each is switched explicitly because the
    // popup is reused from one skill to the next.
    const bool assist = IsAssist(*definition);
    CardLook::Show(mHarmRoot, !assist);
    CardLook::Show(UpDmgObjInifo, !assist);
    CardLook::Show(mAtkModeShowRoot, !assist);
    // The assist value stands in its own group, shown for assists only.
    CardLook::Show(mAssistModeShowRoot, assist);
    if (assist) {
        SetText(mskillModeTxt, definition->GetDesc(0.0f));
        SetText(mAssistUpValue,
                engine::TextFormat::Format("+{0:F1}%", static_cast<float>(extra) * 100.0f));
    } else {
        SetElementShow(static_cast<int>(definition->_harmType));
        // The attack factor is shown as a percentage: 1.5 reads as 150.0%.
        SetText(mDmgValue, engine::TextFormat::Format("{0:F1}%", definition->_singleAtk * 100.0f));
        // Also writes the description text, which the assist branch sets itself with a zero
        // append.
        HandleHitText(_from);
    }
    SetBackColor(GameTool_Vals::GetColorFQuality_Skill(Quality()));
    SetQualityEfts();
    const LRA_AtkerRoot* ability = definition->_AbilityObj.get();
    // A null legend still goes through PutLegend, which removes the range drawn for the previous
    // skill.
    CardLook::PutLegend(mScopeLegend, ability ? ability->_ScopeLegend.get() : nullptr);
}

void FCanvas_SkillsInfo::SetQualityEfts() {
    ItemPopupLook::ShowQualityEft(mQualityEfts, Quality());
}

void FCanvas_SkillsInfo::SetElementShow(int _state) {
    // Each icon is compared on its own, so a harm type other than these three hides them all.
    CardLook::Show(mElementIcon_fire, _state == static_cast<int>(eGameHarmType::Fire));
    CardLook::Show(mElementIcon_ice, _state == static_cast<int>(eGameHarmType::Ice));
    CardLook::Show(mElementIcon_elect, _state == static_cast<int>(eGameHarmType::Light));
}

float FCanvas_SkillsInfo::WeaponsAppendBonus(const LR_SkillCell& definition, int _state) {
    MHAffixUpgrade* affixes = MHAffixUpgrade::instance();
    if (!affixes) return 0.0f;
    // Affixes name the skill they improve by its object name, so this is the key compared below.
    const std::string& skill = definition.gameObject()->name();
    float bonus = 0.0f;
    for (const std::string& guid : DeployedWeapons(_state)) {
        const BagWeaponSaveStruct* weapon =
            GameSave_Bagpack::instance()->GetBagWeaponSaveFormGuid(guid);
        // A deployed guid without a bag record is skipped and adds nothing.
        if (!weapon) continue;
        for (const AffixSaveStruct& affix : weapon->_affixs) {
            const AffixJsonTray* tray = affixes->GetAffixJsonTray(affix._resName);
            // An affix counts only if it is a skill upgrade, raises the append value, and names
            // this very skill. The tray test comes first because an unknown affix name gives null.
            if (tray && tray->mMainType == eAffixMainType::enchanUp &&
                tray->eProperty == eAffixSubProperty::appendPb &&
                tray->mJsonData.enchanres == skill) {
                // Matches add up, both within one weapon and across weapons: two affixes worth 0.5
                // each give 1.0.
                bonus += tray->GetMainValue(affix);
            }
        }
    }
    return bonus;
}

void FCanvas_SkillsInfo::HandleHitText(int _state) {
    // The definition is used unchecked from here on, so it must be set; Reset returns early
    // without one.
    const float bonus = WeaponsAppendBonus(*mlrData, _state);
    SetHitText(bonus);
    // The description gets the same total that SetHitText computes, so the text and the hit count
    // agree.
    SetText(mskillModeTxt, mlrData->GetDesc(mlrData->_appendPb + bonus + OwnAppend()));
}

void FCanvas_SkillsInfo::SetHitText(float _addAppend) {
    const float append = mlrData->_appendPb + _addAppend + OwnAppend();
    // The append is split into whole hits and a remainder. With 0.5 from the definition, 0.5 from
    // weapons and 0.3 of its own, it is 1.3; with 2 base hits, HitsText gets 3 and about 0.3.
    const float whole = std::floor(append);
    SetText(mHitsValue, ItemPopupLook::HitsText(
                            engine::Mathf::TruncToInt(whole) + mlrData->_baseHits, append - whole));
    // Red marks a gain from the weapons or the skill's own append. The definition's append is left
    // out of this test, so an unimproved skill stays white.
    ItemPopupLook::SetColor(
        mHitsValue, OwnAppend() + _addAppend > 0.0f ? engine::Color::red : engine::Color::white);
}

void FCanvas_SkillsInfo::SetBackColor(engine::Color _color) {
    if (engine::Image* back = mBack.get()) back->SetColor(_color);
}

void FCanvas_SkillsInfo::resolveClickEvent() {
    // Without a bag record there is nothing to decompose.
    if (!msaveData) return;
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    uiPageCharge* page = uiPageCharge::Current();
    const bool equipped =
        page && page->mBagPackSkillRoot && page->mBagPackSkillRoot->isEquiped(*msaveData);
    // An equipped skill is kept, and so is the last one: with a single skill in the bag the click
    // does nothing.
    if (equipped || bag.mListBagSkill.size() < 2) return;
    // A local copy serves both the removal and the payment, so neither depends on msaveData
    // staying unchanged.
    const BagSkillSaveStruct skill = *msaveData;
    // Money is paid only after the removal succeeds; a failed removal leaves the popup open and
    // the balance untouched.
    if (!bag.ReMoveSkill(&skill)) return;
    const int money = GameTool_Vals::ResolveSkill(skill);
    GameSave_Common::instance()->AddMoney(money);
    // Saved after both changes, so the removed skill and the money reach the save together.
    GameSaveMgr::Instance().SaveAll();
    // The page is redrawn once the bag no longer holds the skill, so its card is not built again.
    if (page) page->AllReset();
    Hide();
    ItemPopupLook::ShowDecomposed(money);
}
