/*
 * Draws a skill cell from its working cell in two lookups: the guid gives the bag record, and the
 * record gives the skill definition. If either step finds nothing, the view lets go of the cell
 * and shows the empty look.
 */
#include "game/screens/charge/ChaSkillGridEditor.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/defs/LR_SkillCell.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Bagpack.h"

CF_REFLECT(ChaSkillGridEditor);

void ChaSkillGridEditor::ResetInfoEditor() {
    // A missing working cell, record or definition all end as a null definition, so the one test
    // below covers the three cases.
    const BagSkillSaveStruct* record =
        mCseData ? GameSave_Bagpack::instance()->GetBagSkillSaveFormRes(mCseData->value())
                 : nullptr;
    const LR_SkillCell* definition =
        record ? GameTool_Resource::GetLocalRes_Skill(*record) : nullptr;
    if (!definition) {
        Forget();
        SetEmpty(true);
        return;
    }
    if (engine::Image* icon = mSkillIcon.get()) icon->SetSprite(definition->_icon.get());
    if (engine::Text* name = mNameText.get()) {
        name->SetText(definition->_name);
        name->SetColor(GameTool_Vals::GetColorFQuality_Skill(record->_quality));
    }
    if (engine::Text* dps = mDpsText.get()) {
        // The extra attack loses its fraction before it is shortened for display: 12.9 is passed
        // on as 12.
        dps->SetText(ToolCore::ValueShortUnit(engine::Mathf::TruncToInt(record->_exAtk), 1));
    }
    // This hides every energy display, so it has to run before the matching one is switched on
    // below.
    SetEmpty(false);
    // Record and definition energy are added, then clamped: 1 + 3 gives 4, clamped to 3, so index
    // 2 is shown. A sum of 0 or less becomes 1, which keeps the index from going below 0.
    const int energy = std::clamp(record->_exEnergy + definition->_Energy, 1, 3);
    const std::size_t shown = static_cast<std::size_t>(energy - 1);
    if (shown < mEnergyTrays.size()) {
        if (ChaSkillGridEnergyTray* tray = mEnergyTrays[shown].get()) {
            tray->gameObject()->SetActive(true);
        }
    }
}

void ChaSkillGridEditor::SetEmpty(bool isEmpty) {
    if (engine::Image* back = mBack.get()) back->gameObject()->SetActive(isEmpty);
    if (engine::GameObject* root = mSkillRoot.get()) root->SetActive(!isEmpty);
    if (isEmpty) {
        // Drops the sprite, so the icon no longer refers to the art of a removed skill.
        if (engine::Image* icon = mSkillIcon.get()) icon->SetSprite(nullptr);
    }
    for (const engine::Ref<ChaSkillGridEnergyTray>& tray : mEnergyTrays) {
        if (ChaSkillGridEnergyTray* group = tray.get()) group->gameObject()->SetActive(false);
    }
}
