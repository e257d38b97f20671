/*
 * Opens the weapon and skill popups, either from a definition and record the caller holds or from
 * a guid alone. The guid calls look up the bag's record, resolve the definition from it and pass
 * both to the direct calls, so each popup is shown and filled in one place.
 */
#include "game/screens/charge/ItemPopups.h"

#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/screens/charge/FCanvas_SkillsInfo.h"
#include "game/screens/charge/FCanvas_WeponInfo.h"

void ItemPopups::ShowWeapon(LR_WeaponCell& definition, const BagWeaponSaveStruct& record) {
    FCanvas_WeponInfo* popup = FCanvas_WeponInfo::Instance();
    if (!popup) return;
    popup->Show(nullptr);
    popup->Set(definition, record);
}

void ItemPopups::ShowSkill(LR_SkillCell& definition, const BagSkillSaveStruct* record, int from) {
    FCanvas_SkillsInfo* popup = FCanvas_SkillsInfo::Instance();
    if (!popup) return;
    popup->Show(nullptr);
    popup->Set(definition, record, from);
}

void ItemPopups::ShowWeaponOfGuid(const std::string& guid) {
    const BagWeaponSaveStruct* record =
        GameSave_Bagpack::instance()->GetBagWeaponSaveFormGuid(guid);
    // A null record gives a null definition, so the single check on the definition covers both
    // lookups.
    LR_WeaponCell* definition = record ? GameTool_Resource::GetLocalRes_Weapon(*record) : nullptr;
    if (definition) ShowWeapon(*definition, *record);
}

void ItemPopups::ShowSkillOfGuid(const std::string& guid, int from) {
    const BagSkillSaveStruct* record = GameSave_Bagpack::instance()->GetBagSkillSaveFormRes(guid);
    LR_SkillCell* definition = record ? GameTool_Resource::GetLocalRes_Skill(*record) : nullptr;
    if (definition) ShowSkill(*definition, record, from);
}
