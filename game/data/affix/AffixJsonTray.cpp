/*
 * Turns a raw affix row into typed kinds, and from them builds the description text and draws the
 * active slot. The constructor parses the row once through Alays, and the other methods branch on
 * the kinds it stored. The rolled value and slot come from the save record, so one tray serves
 * every saved affix of its id.
 */
#include "game/data/affix/AffixJsonTray.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/text/TextFormat.h"
#include "framework/core/ex/Ex.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/tables/TableNumber.h"

AffixJsonTray::AffixJsonTray(affixability row) : mJsonData(std::move(row)) {
    Alays();
}

void AffixJsonTray::Alays() {
    const std::string where = "(affix " + mJsonData.id + ")";
    // The main type is parsed first because it decides which enum subType belongs to. The field
    // that isn't chosen keeps None, so a linetoward row has no eProperty.
    mMainType = Ex::toEnum<eAffixMainType>(mJsonData.mainType, where);
    switch (mMainType) {
        case eAffixMainType::linetoward:
            mlineTward = Ex::toEnum<eAffixSubLineToward>(mJsonData.subType, where);
            break;
        case eAffixMainType::property:
        case eAffixMainType::enchanUp:
        case eAffixMainType::enchanActive:
            eProperty = Ex::toEnum<eAffixSubProperty>(mJsonData.subType, where);
            break;
    }
}

std::string AffixJsonTray::GetDesc(const AffixSaveStruct& save) const {
    const float value = GetMainValue(save);
    std::string valueText;
    if (eProperty == eAffixSubProperty::appendPb || eProperty == eAffixSubProperty::energydec ||
        eProperty == eAffixSubProperty::weaponenergyadd) {
        valueText = std::to_string(TableNumber::TruncToInt(value, mJsonData.id));
    } else {
        // Rates are stored as fractions: 0.125 becomes "12.5%". The three kinds above are whole
        // amounts, so 3.9 shows as "3".
        valueText = engine::TextFormat::Format("{0:F1}%", value * 100.0f);
    }
    switch (mMainType) {
        case eAffixMainType::property:
            return engine::TextFormat::Format(mJsonData.desc, valueText);
        case eAffixMainType::linetoward:
            return mJsonData.desc;
        case eAffixMainType::enchanUp: {
            const LR_SkillCell* skill = GameTool_Resource::GetLocalRes_Skill(mJsonData.enchanres);
            // A skill that isn't found leaves its place in the text empty, and the value still
            // appears.
            return engine::TextFormat::Format(mJsonData.desc, skill ? skill->_name : std::string(),
                                              valueText);
        }
        case eAffixMainType::enchanActive:
            return engine::TextFormat::Format(
                mJsonData.desc, GetDesceAffixEnchanActive(save._eActivetype), valueText);
    }
    return "";
}

std::string AffixJsonTray::GetDesceAffixEnchanActive(const std::string& active) {
    if (active == "t1") return "第一个激活的附魔技能";
    if (active == "t2") return "第二个激活的附魔技能";
    if (active == "t3") return "第三个激活的附魔技能";
    if (active == "t4") return "第四个激活的附魔技能";
    if (active == "share") return "共享激活的附魔技能";
    return "";
}

// Weighted draw: each weight that doesn't cover r is taken off it. With weights 1 and 3 and r =
// 2.5, the first fails, r becomes 1.5, and 1.5 < 3 picks the second slot. The strict comparison
// means a weight of 0 is never picked.
std::string AffixJsonTray::RandomAeactive() const {
    if (mMainType != eAffixMainType::enchanActive) return "None";
    float total = 0.0f;
    for (const float weight : mJsonData.activePb) total += weight;
    float r = engine::Random::Range(0.0f, total);
    // The shorter list sets the limit, so no index runs past activeType. The total still counts
    // every weight, so a draw that lands on a weight without a slot name ends as "None".
    const std::size_t count = std::min(mJsonData.activePb.size(), mJsonData.activeType.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (r < mJsonData.activePb[i]) return mJsonData.activeType[i];
        r -= mJsonData.activePb[i];
    }
    return "None";
}
