/*
 * Applies one saved affix to battle statistics and can take it back. EnchanActiveSkillUp passes
 * the saved value to AddValueToDycProperty for each vessel, which picks the crowds by sub-property
 * and records every layer it creates in mAddLaterValue. Unload walks that list, so a layer added
 * without being recorded there would stay on the statistics.
 */
#include "game/data/affix/AffixRunTray.h"

#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/tables/TableNumber.h"

AffixRunTray::AffixRunTray(AffixSaveStruct save) : mSaveData(std::move(save)) {
    if (MHAffixUpgrade* affixes = MHAffixUpgrade::instance()) {
        // The definition is owned by the affix module, and its ReloadJson destroys all trays, so
        // this pointer is good only until the next reload. The lookup reads mSaveData because save
        // has already been moved from.
        mJsonData = affixes->GetSavedAffixJsonTray(mSaveData);
    }
}

// Layers add up: a second call without Unload between them applies the value twice to the same
// vessels.
void AffixRunTray::EnchanActiveSkillUp(const std::vector<AssailantDycProperty*>& vessels) {
    if (!mJsonData) return;
    for (AssailantDycProperty* stats : vessels) {
        if (stats) AddValueToDycProperty(mJsonData->eProperty, *stats, GetMainValue());
    }
}

void AffixRunTray::AddValueToDycProperty(eAffixSubProperty _affixSubp, AssailantDycProperty& _adp,
                                         float _mainValue) {
    const auto add = [&](floatCrowd& crowd) {
        // Float and integer layers share one list through their LayerValue base, so Unload needn't
        // know which statistic a layer came from.
        mAddLaterValue.push_back(crowd.AddAdditionValue(_mainValue));
    };
    const auto energy = [&](int sign) {
        // Truncated before the sign is applied: 2.7 gives 2, then -2 for energydec or +2 for
        // weaponenergyadd.
        const int whole = TableNumber::TruncToInt(_mainValue, mSaveData._resName);
        mAddLaterValue.push_back(_adp.mEnergy.AddAdditionValue(sign * whole));
    };
    switch (_affixSubp) {
        case eAffixSubProperty::physicsdmg:
            add(_adp.mPhysicsDmgAdd);
            break;
        case eAffixSubProperty::elementdmg:
            // Each element gets the full value, not a third of it.
            add(_adp.mLightDmgAdd);
            add(_adp.mFireDmgAdd);
            add(_adp.mIceDmgAdd);
            break;
        case eAffixSubProperty::firedmg:
            add(_adp.mFireDmgAdd);
            break;
        case eAffixSubProperty::icedmg:
            add(_adp.mIceDmgAdd);
            break;
        case eAffixSubProperty::lightdmg:
            add(_adp.mLightDmgAdd);
            break;
        case eAffixSubProperty::armorless:
            add(_adp.mDecArmor);
            break;
        case eAffixSubProperty::critrate:
            add(_adp.mCritRateAdd);
            break;
        case eAffixSubProperty::critdmg:
            add(_adp.mCritDmgAdd);
            break;
        case eAffixSubProperty::hitrate:
            add(_adp.mHitRateAdd);
            break;
        case eAffixSubProperty::appendPb:
            add(_adp.mAppendPbAdd);
            break;
        case eAffixSubProperty::energydec:
            energy(-1);
            break;
        case eAffixSubProperty::weaponenergyadd:
            energy(1);
            break;
        case eAffixSubProperty::chargetime:
            add(_adp.mCoolDown);
            break;
        case eAffixSubProperty::None:
        case eAffixSubProperty::totalDmg:
        case eAffixSubProperty::hitchain:
        case eAffixSubProperty::newchain:
            break;
    }
}

void AffixRunTray::Unload() {
    for (const std::shared_ptr<LayerValue>& layer : mAddLaterValue) layer->RemoveSelf();
    // Emptying the list makes a second Unload do nothing.
    mAddLaterValue.clear();
}
