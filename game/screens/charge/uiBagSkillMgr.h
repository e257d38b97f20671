#pragma once
// The skill list of the skill page's bag: one card per bag skill, redrawn from the bag on every
// page redraw like the weapon list, in three rows ((n ÷ 3) × 216 + 216 wide), sorted by the
// definitions' sort value and extra attack (descending), with up marks against the equipped skill
// of the same name, range legends and the fast-decompose selection (by kind:
// Selection_Unnecessary).
//
// A record whose definition cannot be loaded is removed from the bag, with the line
//   "uiBagSkillMgr: no skill definition \"<_resName>\"; the bag skill <_Guid> is removed"

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/screens/charge/uiBagPack_SkillProto.h"

class uiPageCharge;

class uiBagSkillMgr : public engine::MonoBehaviour {
public:
    static constexpr int kRows = 3;
    static constexpr float kColumnPitch = 216.0f;

    engine::Ref<uiPageCharge> mParentLogic;
    engine::Ref<uiBagPack_SkillProto> mweaponProto;  // the card template, copied per card
    engine::Ref<engine::ScrollRect> mScrollRect;
    engine::Ref<engine::RectTransform> mContentRoot;

    void Reset();
    void LoadDataFromSave();
    void SetShowScopeLegend();
    void UpdateCompareInfo();

    const std::vector<engine::Ref<uiBagPack_SkillProto>>& skills() const { return mSkills; }
    const std::vector<engine::Ref<uiBagPack_SkillProto>>& equipsSkill() const { return mEquips; }
    bool _selectMode() const;
    bool isEquiped(const BagSkillSaveStruct& record) const;
    uiBagPack_SkillProto* GetFirstSkill() const;

    // In fast-decompose mode the selection rules; otherwise the skill popup (opened from the bag)
    // of the card's record.
    void WeaponProtoClickBtn(uiBagPack_SkillProto& card);
    void Selection_Cancel();
    // In every kind (sort value) one skill of quality 0 or 1 stays, equipped skills stay, and
    // every other unequipped skill of quality 0 or 1 is selected; nothing is unselected.
    void Selection_Unnecessary();
    std::vector<BagSkillSaveStruct> GetSkillBySelects() const;

    BOOST_DESCRIBE_CLASS(uiBagSkillMgr, (engine::MonoBehaviour),
                         (mParentLogic, mweaponProto, mScrollRect, mContentRoot), (), ())

private:
    uiBagPack_SkillProto* CreateProto(const BagSkillSaveStruct& record, LR_SkillCell& definition);
    void SkillSort();

    std::vector<engine::Ref<uiBagPack_SkillProto>> mSkills;
    std::vector<engine::Ref<uiBagPack_SkillProto>> mEquips;
};
