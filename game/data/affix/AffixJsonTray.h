#pragma once
// A loaded row of the affix table with its kinds parsed: the main type, and by it the
// line-direction or the sub-property. For an enchant-up row misActive says whether its skill
// is unlocked (the affix module keeps it current).
//
// The texts: GetDesc fills the row's desc with the value text (the value truncated for
// appendPb, energydec and weaponenergyadd, else value × 100 "F1" and "%"): property {0};
// linetoward unchanged; enchanUp {0} the skill's _name, {1} the value; enchanActive {0} the
// slot text, {1} the value.

#include <string>

#include "game/data/affix/affixability.h"
#include "game/data/save/BagSaveStructs.h"

class AffixJsonTray {
public:
    explicit AffixJsonTray(affixability row);

    affixability mJsonData;
    eAffixMainType mMainType = eAffixMainType::property;
    eAffixSubProperty eProperty = eAffixSubProperty::None;
    eAffixSubLineToward mlineTward = eAffixSubLineToward::None;
    bool misActive = false;

    float GetMainValue(const AffixSaveStruct& save) const { return save._compressValue; }
    std::string GetDesc(const AffixSaveStruct& save) const;
    // "第一个激活的附魔技能" … "共享激活的附魔技能" for t1..t4 and share; "" otherwise.
    static std::string GetDesceAffixEnchanActive(const std::string& active);
    // An enchant-active row's slot drawn by activePb (one draw in [0, sum]); "None" for a draw
    // past every weight and for every other main type.
    std::string RandomAeactive() const;

private:
    void Alays();
};
