#pragma once
// The skill popup: one skill's level, energy, kind, element, damage rate, hit count with the
// extra hits the player's weapons give it, description and range picture, and for an owned
// skill opened from the bag a decompose button with the money it gives. Opened with where it
// was opened from (_from):
//
//   0  a skill card of the bag list            (the owned skill; the decompose button shown)
//   1  a skill cell of the machine edit view   (the owned skill)
//   2  a skill cell of the running machine, or a level reward's skill on the map (no record)
//
//   FCanvas_SkillsInfo::Instance()->Show(nullptr);
//   FCanvas_SkillsInfo::Instance()->Set(definition, &record, 0);
//
// The popup keeps the template's misHideToDestory (normally false: reused); Hide plays
// "event:/UI/UI_Return".
//
// Fill (Reset): without a record the skill shows as level 1, quality 0, extra attack 0 and its
// definition's energy, with no extra attack, money or decompose button. The kind label is
// "分裂技能" for diffusion, longrange and selfadd (the definition "deploy_enchan_thump2hits"
// counts as selfadd whatever its ability says), "辅助技能" for assist, "攻击技能" otherwise. An
// assist skill (its ability's _abilitytype Assist) hides the damage groups and shows its own
// group with "+" (whole extra attack × 100, one decimal) "%", and GetDesc(0); any other shows its
// element icon, the damage "(_singleAtk × 100, one decimal)%" and the hits: p = _appendPb + the
// weapons' bonus + the record's _exApnd, (floor p + _baseHits) then "+1(<fraction × 100, no
// decimals>%)", red when _exApnd + bonus is above 0, else white; its description is GetDesc(p).
//
// The weapons' bonus (HandleHitText): from the running machine (2) the weapons of the page in
// use, from the edit view (1) the weapons of the working layout, from the bag (0) none; each
// weapon found in the bag adds the values of its enchant-up affixes of the property appendPb
// whose skill (enchanres) is this definition.
//
// Decompose (resolveClickEvent): refused silently without a record, for an equipped skill or
// with fewer than 2 skills in the bag; else removed, paid GameTool_Vals::ResolveSkill, the save
// written, the skill page rebuilt, the popup hidden, the tips "分解" and
// "event:/UI/UI_Decompose".

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/screens/popups/ABaseSingletonFloatCanvas.h"

class FCanvas_SkillsInfo : public ABaseSingletonFloatCanvas<FCanvas_SkillsInfo> {
public:
    static constexpr int kFromBag = 0;
    static constexpr int kFromEditCell = 1;
    static constexpr int kFromMachineCell = 2;
    static constexpr const char* kSelfAddSkill = "deploy_enchan_thump2hits";

    engine::Ref<engine::Image> mBack;
    engine::Ref<engine::Image> mIcons;
    engine::Ref<engine::Text> mEnergyTxt;
    engine::Ref<engine::Text> mLvTxt;
    engine::Ref<engine::Text> mNameTxt;
    engine::Ref<engine::Text> menchantType;
    engine::Ref<engine::Text> mskillModeTxt;
    engine::Ref<engine::Text> mExatkValue;
    engine::Ref<engine::Text> mDmgValue;
    engine::Ref<engine::Text> mHitsValue;
    engine::Ref<engine::Text> mAssistUpValue;
    engine::Ref<engine::Text> mResolveMoney;
    engine::Ref<engine::GameObject> mHarmRoot;
    engine::Ref<engine::GameObject> UpDmgObjInifo;
    engine::Ref<engine::GameObject> mAtkModeShowRoot;
    engine::Ref<engine::GameObject> mAssistModeShowRoot;
    engine::Ref<engine::GameObject> mexAtkRoot;
    engine::Ref<engine::GameObject> mElementIcon_fire;
    engine::Ref<engine::GameObject> mElementIcon_ice;
    engine::Ref<engine::GameObject> mElementIcon_elect;
    engine::Ref<engine::GameObject> mResolveButton;
    std::vector<engine::Ref<engine::GameObject>> mQualityEfts;
    engine::Ref<engine::GameObject> mScopeLegend;

    // `_save` is copied; null for a skill without a record.
    void Set(LR_SkillCell& _lrCell, const BagSkillSaveStruct* _save, int _from);
    void Hide() override;

    void Reset(int _from);
    void SetQualityEfts();
    // All element icons hidden, then fire (1), ice (2) or the electric icon (3) shown.
    void SetElementShow(int _state);
    void HandleHitText(int _state);
    void SetHitText(float _addAppend);
    void SetBackColor(engine::Color _color);
    void resolveClickEvent();

    // The kind label of a definition.
    static std::string KindText(const LR_SkillCell& definition);
    // The append bonus the weapons opened from `_state` give the definition.
    static float WeaponsAppendBonus(const LR_SkillCell& definition, int _state);

    const LR_SkillCell* lrData() const { return mlrData.get(); }
    const std::optional<BagSkillSaveStruct>& saveData() const { return msaveData; }

    BOOST_DESCRIBE_CLASS(FCanvas_SkillsInfo, (AFloatCanvas),
                         (mBack, mIcons, mEnergyTxt, mLvTxt, mNameTxt, menchantType, mskillModeTxt,
                          mExatkValue, mDmgValue, mHitsValue, mAssistUpValue, mResolveMoney,
                          mHarmRoot, UpDmgObjInifo, mAtkModeShowRoot, mAssistModeShowRoot,
                          mexAtkRoot, mElementIcon_fire, mElementIcon_ice, mElementIcon_elect,
                          mResolveButton, mQualityEfts, mScopeLegend),
                         (), ())

private:
    float OwnAppend() const { return msaveData ? msaveData->_exApnd : 0.0f; }
    int Quality() const { return msaveData ? msaveData->_quality : 0; }

    engine::Ref<LR_SkillCell> mlrData;
    std::optional<BagSkillSaveStruct> msaveData;
};

CF_POPUP_PATH(FCanvas_SkillsInfo, "Prefab/UI/FCanvas_SkillsInfo", true, true)
