/*
 * Fills the weapon popup from a weapon definition and a copy of its bag record, and carries out
 * the enhance, decompose and reroll buttons. Set stores both and runs Reset, which refreshes the
 * copy from the bag and fills the texts, icon and affix rows, then UpdateUpgradeMoney, which fills
 * the cost line from that copy. Enhancing changes the bag's own record, found again by guid, and
 * copies it back before anything is redrawn; decomposing works on a separate copy, since the
 * record leaves the bag. Both write the save once money and bag agree. Money events reach the
 * popup from its first fill until it is destroyed.
 */
#include "game/screens/charge/FCanvas_WeponInfo.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/core/event/EventInterface.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/screens/charge/CardLook.h"
#include "game/screens/charge/ItemPopupLook.h"
#include "game/screens/charge/uiPageCharge.h"

CF_REFLECT(FCanvas_WeponInfo);

namespace {

// The comma expression runs the registrations during static initialisation and ends in true; only
// that side effect matters, the constant itself is not read. The strings are the keys the handlers
// are registered under, so renaming a method does not require changing its key.
[[maybe_unused]] const bool kWeaponInfoMethods =
    (engine::ButtonMethods::Register<FCanvas_WeponInfo>("Hide", &FCanvas_WeponInfo::Hide),
     engine::ButtonMethods::Register<FCanvas_WeponInfo>("upgradeClickEvent",
                                                        &FCanvas_WeponInfo::upgradeClickEvent),
     engine::ButtonMethods::Register<FCanvas_WeponInfo>("resolveClickEvent",
                                                        &FCanvas_WeponInfo::resolveClickEvent),
     engine::ButtonMethods::Register<FCanvas_WeponInfo>("randomAffixBtn",
                                                        &FCanvas_WeponInfo::randomAffixBtn),
     true);

void SetText(const engine::Ref<engine::Text>& target, const std::string& content) {
    ItemPopupLook::SetText(target, content);
}

void SetColor(const engine::Ref<engine::Text>& target, engine::Color color) {
    ItemPopupLook::SetColor(target, color);
}

std::int64_t Money() {
    return GameSave_Common::instance()->GetMoney();
}

// The cost icon: the sibling named "chip" of the cost text.
engine::GameObject* ChipIcon(const engine::Ref<engine::Text>& cost) {
    // Each step tolerates null, so a cost text that is unset, has no parent or has no such sibling
    // gives null and the caller leaves the icon alone.
    const engine::Text* text = cost.get();
    const engine::Transform* parent = text ? text->transform()->parent() : nullptr;
    const engine::Transform* chip = parent ? parent->Find("chip") : nullptr;
    return chip ? chip->gameObject() : nullptr;
}

}  // namespace

// The order matters: Reset may replace the copy with the bag's current record, and the cost line
// must be computed from that newer level and quality.
void FCanvas_WeponInfo::Set(LR_WeaponCell& _lrCell, const BagWeaponSaveStruct& _save) {
    mlrData = &_lrCell;
    msaveData = _save;
    Reset();
    UpdateUpgradeMoney();
}

void FCanvas_WeponInfo::Show(Action onHide) {
    AFloatCanvas::Show(std::move(onHide));
    if (mafreshAffix) Ex_GameObject::to(mafreshAffix->gameObject(), false);
    if (intensifyEft) Ex_GameObject::to(intensifyEft->gameObject(), false);
}

void FCanvas_WeponInfo::Hide() {
    AFloatCanvas::Hide();
    GameTool_Sound::PlaySound(ItemPopupLook::kCloseSound);
}

void FCanvas_WeponInfo::OnDestroy() {
    // A popup destroyed at its hide must leave no listener on the bus behind.
    if (mInit) EventInterface::UnRegistEventListener(this);
    mInit = false;
    ABaseSingletonFloatCanvas<FCanvas_WeponInfo>::OnDestroy();
}

void FCanvas_WeponInfo::ListEventMethods(EventMethodList& methods) {
    methods.Add<&FCanvas_WeponInfo::MoneyChange>();
}

// Looks the record up anew on each call. Use the pointer at once and do not store it, because it
// refers to the bag's own entry.
BagWeaponSaveStruct* FCanvas_WeponInfo::BagRecord() const {
    BagWeaponSaveStruct* record =
        GameSave_Bagpack::instance()->GetBagWeaponSaveFormGuid(msaveData._Guid);
    if (!record) {
        engine::Debug::LogError("FCanvas_WeponInfo: the weapon " + msaveData._Guid +
                                " is not in the bag");
    }
    return record;
}

const LR_SearchSys* FCanvas_WeponInfo::SearchMode() const {
    const LR_WeaponCell& definition = *mlrData;
    // The empty case must leave first: with no modes the upper bound below would be -1, and clamp
    // needs its low bound not above its high one.
    if (definition._SearchSys.empty()) return nullptr;
    const int last = static_cast<int>(definition._SearchSys.size()) - 1;
    // An index outside the list falls on the nearest end: with three modes, 5 gives entry 2 and -1
    // gives entry 0.
    return definition
        ._SearchSys[static_cast<std::size_t>(std::clamp(msaveData._searchIndex, 0, last))]
        .get();
}

void FCanvas_WeponInfo::Reset() {
    // Reset runs at every Set on a reused popup, so the flag keeps the listener registered once.
    if (!mInit) {
        EventInterface::RegistEventListener(this);
        mInit = true;
    }
    const LR_WeaponCell* definition = mlrData.get();
    if (!definition) return;
    // What the bag holds now: a reroll saved or an enhancement shows at the next fill.
    if (const BagWeaponSaveStruct* record =
            GameSave_Bagpack::instance()->GetBagWeaponSaveFormGuid(msaveData._Guid)) {
        // When the lookup finds nothing, the copy passed to Set stays and is what gets shown.
        msaveData = *record;
    }
    FillNameAndDps();
    SetText(mEnergyTxt, std::to_string(definition->_Energy + msaveData._moreEnergy +
                                       GameTool_Vals::GetWeaponAffixEnergy(msaveData)));
    SetText(mTimeTxt,
            engine::NumberText::Format(definition->_ChargeTime + definition->_CoolTime) + "s");
    if (engine::Image* icon = mIcons.get()) {
        icon->SetSprite(definition->_icon.get());
        icon->SetNativeSize();
    }
    ResetAtk();
    const LR_SearchSys* mode = SearchMode();
    FillMoney();
    // The attack percentage is truncated, not rounded: 0.878 shows as 87.
    SetText(matkModeTxt,
            engine::TextFormat::Format(definition->_desc,
                                       engine::Mathf::TruncToInt(definition->_singleAtk * 100.0f),
                                       mode ? mode->mText : std::string()));
    // The bonus is split into sure hits and a chance of one more: 2 base hits with a bonus of 1.25
    // show 3 hits and a 25% chance.
    int whole = 0;
    float fraction = 0.0f;
    GameTool_Vals::GenAppendPb(msaveData._appendpb, whole, fraction);
    SetText(mHitsValue, ItemPopupLook::HitsText(definition->_baseHits + whole, fraction));
    // The prototype is only a pattern for the rows and stays hidden. The old rows are cleared
    // before new ones are added, otherwise each refill would lengthen the list.
    if (mAffixProto) mAffixProto->SetActive(false);
    ClearEntry();
    SetQualityEfts();
    for (std::size_t i = 0; i < msaveData._affixs.size(); ++i) AddAffixRow(msaveData._affixs[i], i);
    SetBackColor(GameTool_Vals::GetColorFormQuality(msaveData._quality));
    CardLook::PutLegend(mScopeLegend, mode ? mode->gameObject() : nullptr);
}

// Clones the prototype under the prototype's own parent, fills the clone's text and bullet, and
// records it in mAffixList so that ClearEntry can remove it later.
void FCanvas_WeponInfo::AddAffixRow(const AffixSaveStruct& affix, std::size_t index) {
    const engine::GameObject* proto = mAffixProto.get();
    if (!proto) return;
    engine::GameObject* row = engine::Object::Instantiate(proto, proto->transform()->parent());
    if (engine::Text* desc = row->GetComponentInChildren<engine::Text>(true)) {
        desc->SetText(ItemPopupLook::AffixDesc(affix));
    }
    if (engine::Image* bullet = row->GetComponentInChildren<engine::Image>(true)) {
        // Without bullets the row shows none.
        if (mAffixHeadSpr.empty()) {
            bullet->SetEnabled(false);
        } else {
            // With three bullets, rows 0 to 2 take their own and row 4 takes bullet 2.
            bullet->SetSprite(mAffixHeadSpr[std::min(index, mAffixHeadSpr.size() - 1)].get());
        }
    }
    // The prototype was hidden by Reset, so the row is switched on explicitly, once its contents
    // are set.
    row->SetActive(true);
    mAffixList.push_back(row);
}

void FCanvas_WeponInfo::FillNameAndDps() {
    SetText(mNameTxt,
            engine::TextFormat::Format(kNameFormat, mlrData->_name, msaveData._intensifylevel));
    SetText(mDpsTxt,
            ToolCore::ValueShortUnit(GameTool_Vals::GetWeaponCompareAtk(*mlrData, msaveData), 2));
}

void FCanvas_WeponInfo::FillMoney() {
    SetText(mGlobalMoneyText, ToolCore::ValueShortUnit(Money(), 1));
}

void FCanvas_WeponInfo::ResetAtk() {
    if (!mlrData) return;
    int base = 0;
    int added = 0;
    GameTool_Vals::GetWeaponShowAtkValues(*mlrData, msaveData, base, added);
    SetText(matksTxt, ToolCore::ValueShortUnit(base, 1));
    if (engine::Text* add = mAddAtkText.get()) {
        // The added part has its own text object, so it is switched in both directions; a reused
        // popup may have hidden it for the previous weapon.
        add->gameObject()->SetActive(base > 0);
        if (base > 0) add->SetText("+" + ToolCore::ValueShortUnit(added, 1));
    }
}

// Picks one of three states: below the ceiling with a price, below it without one, or at the
// ceiling. Each sets every text and the icon, so nothing remains from the weapon or level shown
// before.
void FCanvas_WeponInfo::UpdateUpgradeMoney() {
    if (!mlrData) return;
    const int level = msaveData._intensifylevel;
    engine::GameObject* chip = ChipIcon(mUpgradeValueTxt);
    if (level < GameTool_Vals::GetWeaponUpgradeMaxIntensify(msaveData._quality)) {
        SetText(mintensifyLvTxt, "+" + std::to_string(level));
        if (GameTool_Vals::GetFightValue(msaveData._droplevel)) {
            const std::int64_t cost = GameTool_Vals::GetWeaponUpgradeMoney(msaveData, level);
            SetText(mUpgradeValueTxt, ToolCore::ValueShortUnit(cost, 1));
            // Money equal to the cost stays black, matching upgradeClickNew, which refuses only
            // when money is below the cost.
            SetColor(mUpgradeValueTxt, Money() < cost ? engine::Color::red : engine::Color::black);
        } else {
            SetText(mUpgradeValueTxt, kNoPrice);
            SetColor(mUpgradeValueTxt, engine::Color::red);
        }
        if (chip) chip->SetActive(true);
        // The chance is a fraction, so 0.5 is passed to the format as 50.
        SetText(mintensifyText,
                engine::TextFormat::Format(
                    kChanceFormat, GameTool_Vals::GetWeaponUpgradeprobability(msaveData) * 100.0f));
    } else {
        SetText(mintensifyLvTxt, "Max(+" + std::to_string(level) + ")");
        SetText(mUpgradeValueTxt, "Max");
        SetColor(mUpgradeValueTxt, engine::Color::black);
        if (chip) chip->SetActive(false);
        SetText(mintensifyText, "强化");
    }
    // The name carries the level, and an enhancement does not go through Reset, so the name and
    // dps are refreshed here.
    FillNameAndDps();
}

void FCanvas_WeponInfo::SetQualityEfts() {
    ItemPopupLook::ShowQualityEft(mQualityEfts, msaveData._quality);
}

void FCanvas_WeponInfo::ClearEntry() {
    for (const engine::Ref<engine::GameObject>& row : mAffixList) {
        if (!row) continue;
        row->SetActive(false);  // out of the list's layout at once
        Destroy(row.get());
    }
    // The destroyed rows must not stay listed, as the next fill appends to this list.
    mAffixList.clear();
}

void FCanvas_WeponInfo::SetBackColor(engine::Color _color) {
    if (engine::Image* back = mBack.get()) back->SetColor(_color);
}

// All refusals come before the payment. After it the roll, the copy back, the redraw and the save
// follow in that order, so the save holds the payment together with its result.
void FCanvas_WeponInfo::upgradeClickNew() {
    if (!mlrData) return;
    FillMoney();
    const std::int64_t money = Money();
    if (msaveData._intensifylevel >=
        GameTool_Vals::GetWeaponUpgradeMaxIntensify(msaveData._quality))
        return;
    // A drop level without its table row has no price: nothing is sold (the lookup's line says
    // which row is missing).
    if (!GameTool_Vals::GetFightValue(msaveData._droplevel)) return;
    const std::int64_t cost =
        GameTool_Vals::GetWeaponUpgradeMoney(msaveData, msaveData._intensifylevel);
    if (money < cost) return;
    // Fetched before paying, so a weapon that has left the bag costs the player nothing.
    BagWeaponSaveStruct* record = BagRecord();
    if (!record) return;
    GameSave_Common::instance()->AddMoney(-cost);
    // The chance is taken from the record before its level rises. The cost is already paid, so a
    // failed roll keeps the level and loses the money.
    if (ToolCore::GetRandomHit(1.0f, GameTool_Vals::GetWeaponUpgradeprobability(*record))) {
        record->_intensifylevel += 1;
        GameTool_Sound::PlaySound(kEnhanceSound);
    }
    // The redraw below reads the copy, not the record, so the new level has to be brought over
    // first.
    msaveData = *record;
    UpdateUpgradeMoney();
    GameSaveMgr::Instance().SaveAll();
    if (uiPageCharge* page = uiPageCharge::Current()) page->UpdateWeaponIntensify();
    ResetAtk();
    if (intensifyEft) intensifyEft->PlayAndHide();
}

void FCanvas_WeponInfo::resolveClickEvent() {
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    uiPageCharge* page = uiPageCharge::Current();
    const bool equipped =
        page && page->mBagPackWeaponRoot && page->mBagPackWeaponRoot->isEquiped(msaveData);
    // At least one weapon always remains after decomposing: with two in the bag one may go, with
    // one the click does nothing.
    if (equipped || bag.mListBagWeapon.size() < 2) return;
    // A separate copy, used both to name the weapon to remove and to price it once its record is
    // gone.
    const BagWeaponSaveStruct weapon = msaveData;
    // Money is paid only after a successful removal, so a weapon the bag cannot remove brings
    // nothing.
    if (!bag.ReMoveWeapon(&weapon)) return;
    const int money = GameTool_Vals::ResolveWeapon(weapon);
    GameSave_Common::instance()->AddMoney(money);
    GameSaveMgr::Instance().SaveAll();
    if (page) page->AllReset();
    Hide();
    ItemPopupLook::ShowDecomposed(money);
}

// The panel receives the definition, the current copy and this popup; without a panel or before
// the first Set the click does nothing.
void FCanvas_WeponInfo::randomAffixBtn() {
    if (mafreshAffix && mlrData) mafreshAffix->Show(*mlrData, msaveData, this);
}

void FCanvas_WeponInfo::MoneyChange(Event_UI_MoneyChangeEvent& /*event*/) {
    // A hidden popup is still registered, so it ignores the event here; the next Set fills the
    // cost line and money again.
    if (!gameObject()->activeInHierarchy()) return;
    UpdateUpgradeMoney();
    FillMoney();
}
