#pragma once
// The affix reroll panel inside the weapon popup (a child panel of its template, switched on and
// off, not a popup of its own). It shows the player's weapon chips, the chips one reroll costs
// (black when the chips reach it, red otherwise) and the candidate affixes: at first the
// weapon's own, after each paid reroll as many new random ones.
//
//   Show(definition, record, popup)   the panel on, the candidates = the weapon's affixes
//   randomAffixBtn   with enough chips: new candidates, the chips paid and the save written
//                    (spent for good, whatever the player keeps); else nothing
//   SaveBtn          the candidates become the weapon's affixes in the bag, the save written,
//                    the panel off and the popup refilled
//   CancelBtn, Close the panel off; the candidates dropped
//
// The reroll costs GameTool_Vals::GetRandomAffixCount of the weapon's level. The list area's
// height follows the rows: on the frame of each fill and the ten after it, it becomes the sum
// of the rows' heights (layouts settle over a few frames), its width kept.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/save/BagSaveStructs.h"

class FCanvas_WeponInfo;

class weaponinfo_afreshAffixCanvas : public engine::MonoBehaviour {
public:
    static constexpr int kHeightFrames = 11;  // the fill's frame and the ten after it

    engine::Ref<engine::Text> mTitle;
    engine::Ref<engine::Text> mMoney;
    engine::Ref<engine::Text> mCostTxt;
    engine::Ref<engine::RectTransform> mContextRoot;
    engine::Ref<engine::Text> mAffixProto;

    void Show(LR_WeaponCell& _lrCell, const BagWeaponSaveStruct& _save, FCanvas_WeponInfo* _parent);
    void UpdateAffix();

    void randomAffixBtn();
    void SaveBtn();
    void CancelBtn();
    void Close();

    const std::vector<AffixSaveStruct>& affixSave() const { return mAffixSave; }
    const std::vector<engine::Ref<engine::Text>>& affixList() const { return mAffixList; }

    BOOST_DESCRIBE_CLASS(weaponinfo_afreshAffixCanvas, (engine::MonoBehaviour),
                         (mTitle, mMoney, mCostTxt, mContextRoot, mAffixProto), (), ())

private:
    int Cost() const;
    void ClearRows();
    engine::Routine FitHeight();

    engine::Ref<LR_WeaponCell> mlrData;
    BagWeaponSaveStruct msaveData;
    std::vector<engine::Ref<engine::Text>> mAffixList;
    std::vector<AffixSaveStruct> mAffixSave;
    engine::Coroutine mAffixHandler;
    engine::Ref<FCanvas_WeponInfo> mWeapinCanvas;
};
