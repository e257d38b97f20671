/*
 * Draws a weapon cell from its working cell: the guid gives the bag record, the record gives the
 * weapon definition, and the texts combine both. If either lookup fails, the view lets go of the
 * cell and shows the empty look.
 */
#include "game/screens/charge/ChaWeaponGridEditor.h"

#include "engine/reflect/Reflect.h"
#include "engine/text/TextFormat.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Bagpack.h"

CF_REFLECT(ChaWeaponGridEditor);

void ChaWeaponGridEditor::ResetInfoEditor() {
    // A null at either lookup falls through to a null definition, so one test handles an unset
    // cell, a weapon gone from the bag and a record without a definition.
    const BagWeaponSaveStruct* record =
        mCseData ? GameSave_Bagpack::instance()->GetBagWeaponSaveFormGuid(mCseData->value())
                 : nullptr;
    const LR_WeaponCell* definition =
        record ? GameTool_Resource::GetLocalRes_Weapon(*record) : nullptr;
    if (!definition) {
        Forget();
        EmptySet();
        return;
    }
    if (engine::GameObject* empty = mEnptyObj.get()) empty->SetActive(false);
    if (engine::GameObject* root = mWeaponRoot.get()) root->SetActive(true);
    if (engine::Text* energy = mEnergyValue.get()) {
        // The energy is the sum of three sources: a base of 3, a record bonus of 1 and 2 from
        // affixes show as 6.
        energy->SetText(std::to_string(definition->_Energy + record->_moreEnergy +
                                       GameTool_Vals::GetWeaponAffixEnergy(*record)));
    }
    if (engine::Image* icon = mWeaponIcon.get()) {
        icon->SetSprite(definition->_icon.get());
        // The native size is read from the sprite, so this must follow SetSprite; otherwise the
        // icon would keep the size of the previous weapon.
        icon->SetNativeSize();
    }
    if (engine::Text* name = mNameText.get()) {
        // The enhancement level follows the name as a plus and a number, so level 5 adds +5, and
        // level 0 still adds +0.
        name->SetText(
            engine::TextFormat::Format(kNameFormat, definition->_name, record->_intensifylevel));
        name->SetColor(GameTool_Vals::GetColorFormQuality(record->_quality));
    }
    if (engine::Text* dps = mDpsText.get()) {
        dps->SetText(
            ToolCore::ValueShortUnit(GameTool_Vals::GetWeaponCompareAtk(*definition, *record), 1));
    }
}

void ChaWeaponGridEditor::EmptySet() {
    if (engine::GameObject* root = mWeaponRoot.get()) root->SetActive(false);
    // Clears the sprite and the energy text as well as hiding the root, so nothing of the old
    // weapon remains in them.
    if (engine::Image* icon = mWeaponIcon.get()) icon->SetSprite(nullptr);
    if (engine::Text* energy = mEnergyValue.get()) energy->SetText("");
    if (engine::GameObject* empty = mEnptyObj.get()) empty->SetActive(true);
}
