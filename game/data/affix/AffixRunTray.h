#pragma once
// An affix in a fight: its saved record, its definition (looked up when the tray is made; null,
// with the affix module's skipped-affix line, for an id the table no longer has, and then the
// tray adds nothing) and the layers it added, which Unload takes off again.
//
// The layers by sub-property (value v): physicsdmg, firedmg, icedmg, lightdmg, armorless,
// critrate, critdmg, hitrate, appendPb and chargetime add v to their statistic; elementdmg adds
// v to light, fire and ice damage (three layers); energydec adds −trunc(v) and weaponenergyadd
// +trunc(v) to the energy; None, totalDmg, hitchain and newchain add nothing.
//
// The tray keeps its layers alive; the statistics it added to must outlive the attack that
// Unload ends (the fight unloads before it drops its vessels).

#include <memory>
#include <vector>

#include "framework/core/values/LayerValue.h"
#include "game/data/affix/AffixJsonTray.h"
#include "game/data/affix/AssailantDycProperty.h"
#include "game/data/save/BagSaveStructs.h"

class AffixRunTray {
public:
    explicit AffixRunTray(AffixSaveStruct save);
    AffixRunTray(const AffixRunTray&) = delete;
    AffixRunTray& operator=(const AffixRunTray&) = delete;

    const AffixJsonTray* jsonData() const { return mJsonData; }
    const AffixSaveStruct& saveData() const { return mSaveData; }
    float GetMainValue() const { return mSaveData._compressValue; }

    // Adds the affix's value by its sub-property to the statistics of each vessel the fight
    // selected by the affix's active slot.
    void EnchanActiveSkillUp(const std::vector<AssailantDycProperty*>& vessels);
    void AddValueToDycProperty(eAffixSubProperty _affixSubp, AssailantDycProperty& _adp,
                               float _mainValue);
    // Removes every layer this tray added, and forgets them.
    void Unload();

private:
    AffixSaveStruct mSaveData;
    const AffixJsonTray* mJsonData = nullptr;
    std::vector<std::shared_ptr<LayerValue>> mAddLaterValue;
};
