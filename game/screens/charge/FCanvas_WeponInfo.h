#pragma once
// The weapon popup: one owned weapon in full, where the player enhances it, decomposes it and
// rerolls its affixes (the reroll panel, weaponinfo_afreshAffixCanvas, is a child panel). Opened
// from a weapon card of the bag, a weapon cell of the machine edit view, and through the shell
// from a weapon cell of the running machine:
//
//   FCanvas_WeponInfo::Instance()->Show(nullptr);
//   FCanvas_WeponInfo::Instance()->Set(definition, record);
//
// The popup keeps the template's misHideToDestory (normally false: hidden and reused). Show
// hides the reroll panel and the enhancement effect; Hide plays "event:/UI/UI_Return". Its
// creation hook does nothing, so its canvas camera is bound only at Show.
//
// The record is the bag's: the popup keeps a copy for what it shows and changes the bag's own
// record (found again by _Guid) on every action, so a bag that grows while the popup is open
// cannot leave it pointing at a moved record. A weapon no longer in the bag is shown as it was
// and every action on it is refused with
//   "FCanvas_WeponInfo: the weapon <guid> is not in the bag"
//
// Fill (Reset, then UpdateUpgradeMoney):
//   name       "{0}<color=#E1D442><size=55>+{1}</size></color>" (_name, _intensifylevel)
//   energy     _Energy + _moreEnergy + the energy affixes; time (_ChargeTime + _CoolTime) "s"
//   dps        ValueShortUnit(compare attack, 2); attack ValueShortUnit(base, 1), and while the
//              base is above 0 the added part "+" ValueShortUnit(added, 1)
//   mode       _desc with {0} = whole part of _singleAtk × 100, {1} = the search mode's text;
//              the mode is _SearchSys[_searchIndex clamped]; a definition without modes shows
//              no mode text and no legend
//   hits       _baseHits + whole part of _appendpb, then "+1(<fraction × 100, no decimals>%)"
//   affixes    one row per affix: its description and the bullet of its row index (the last
//              bullet for later rows; none without bullets)
//   back       the quality colour; the quality effect of the quality
//   cost line  below the ceiling (GetWeaponUpgradeMaxIntensify): "+L", the price of the next
//              enhancement red when the money is short, else black, the "chip" icon shown, and
//              "强化(<chance × 100>%成功)"; at the ceiling "Max(+L)", "Max" in black, the icon
//              hidden, "强化". A drop level without a fighting-capacity row shows the price "--"
//              in red and refuses the enhancement (the table's line names the row).
//
// Enhance (upgradeClickEvent): refused silently at the ceiling or without the money; else the
// money paid, one roll of the chance (success: +1 level and "event:/UI/UI_Enhanced"), the cost
// line, the save written, the bag cards' enhancement texts, the attack and the effect played,
// after a failure as well. Decompose (resolveClickEvent): refused silently for an equipped
// weapon or with fewer than 2 in the bag; else removed, paid GameTool_Vals::ResolveWeapon, the
// save written, the skill page rebuilt, the popup hidden, the tips "分解" and
// "event:/UI/UI_Decompose".
//
// The popup joins the stage's bus at its first fill and leaves it when destroyed; a money
// change (Event_UI_MoneyChangeEvent) while it is shown refreshes the cost line and the money.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/event/EventMethods.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"
#include "game/data/defs/LR_SearchSys.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/data/save/Event_UI_MoneyChangeEvent.h"
#include "game/screens/charge/weaponinfo_afreshAffixCanvas.h"
#include "game/screens/popups/ABaseSingletonFloatCanvas.h"

class FCanvas_WeponInfo : public ABaseSingletonFloatCanvas<FCanvas_WeponInfo>,
                          public IEventListener {
public:
    static constexpr const char* kNameFormat = "{0}<color=#E1D442><size=55>+{1}</size></color>";
    static constexpr const char* kChanceFormat = "强化({0}%成功)";
    static constexpr const char* kEnhanceSound = "event:/UI/UI_Enhanced";
    static constexpr const char* kNoPrice = "--";

    engine::Ref<engine::Image> mBack;
    engine::Ref<engine::Image> mIcons;
    engine::Ref<engine::Text> mNameTxt;
    engine::Ref<engine::Text> mEnergyTxt;
    engine::Ref<engine::Text> mTimeTxt;
    engine::Ref<engine::Text> mDpsTxt;
    engine::Ref<engine::Text> matksTxt;
    engine::Ref<engine::Text> mAddAtkText;
    engine::Ref<engine::Text> matkModeTxt;
    engine::Ref<engine::Text> mHitsValue;
    engine::Ref<engine::Text> mintensifyLvTxt;
    engine::Ref<engine::Text> mUpgradeValueTxt;
    engine::Ref<engine::Text> mintensifyText;
    engine::Ref<engine::Text> mGlobalMoneyText;
    engine::Ref<engine::GameObject> mAffixProto;
    std::vector<engine::Ref<engine::Sprite>> mAffixHeadSpr;
    std::vector<engine::Ref<engine::GameObject>> mQualityEfts;
    engine::Ref<engine::GameObject> mScopeLegend;
    engine::Ref<EffectPlayTraySingle> intensifyEft;
    engine::Ref<weaponinfo_afreshAffixCanvas> mafreshAffix;

    void Set(LR_WeaponCell& _lrCell, const BagWeaponSaveStruct& _save);
    void Show(Action onHide) override;
    void Hide() override;

    void Reset();
    void UpdateUpgradeMoney();
    void ResetAtk();
    void SetQualityEfts();
    void ClearEntry();
    void SetBackColor(engine::Color _color);

    void upgradeClickEvent() { upgradeClickNew(); }
    void upgradeClickNew();
    void resolveClickEvent();
    void randomAffixBtn();

    void MoneyChange(Event_UI_MoneyChangeEvent& event);
    void ListEventMethods(EventMethodList& methods) override;

    const LR_WeaponCell* lrData() const { return mlrData.get(); }
    const BagWeaponSaveStruct& saveData() const { return msaveData; }
    const std::vector<engine::Ref<engine::GameObject>>& affixList() const { return mAffixList; }
    // The bag's own record of the weapon shown; null, with the line above, when it left the bag.
    BagWeaponSaveStruct* BagRecord() const;

    BOOST_DESCRIBE_CLASS(FCanvas_WeponInfo, (AFloatCanvas),
                         (mBack, mIcons, mNameTxt, mEnergyTxt, mTimeTxt, mDpsTxt, matksTxt,
                          mAddAtkText, matkModeTxt, mHitsValue, mintensifyLvTxt, mUpgradeValueTxt,
                          mintensifyText, mGlobalMoneyText, mAffixProto, mAffixHeadSpr,
                          mQualityEfts, mScopeLegend, intensifyEft, mafreshAffix),
                         (), ())

protected:
    void Awake() override {}
    void OnDestroy() override;

private:
    const LR_SearchSys* SearchMode() const;
    void FillNameAndDps();
    void FillMoney();
    void AddAffixRow(const AffixSaveStruct& affix, std::size_t index);

    engine::Ref<LR_WeaponCell> mlrData;
    BagWeaponSaveStruct msaveData;
    std::vector<engine::Ref<engine::GameObject>> mAffixList;
    bool mInit = false;
};

CF_POPUP_PATH(FCanvas_WeponInfo, "Prefab/UI/FCanvas_WeponInfo", true, true)
