/*
 * Finds, creates and selects machine layouts in the save record it refers to. Lookups walk the
 * list by name, and a missing layout is appended by CheckAndCreateDeployIndex, which the other
 * creating paths go through. GetCurrentDeploy takes the way through the editor, whose roots call
 * back here for an index when they need a new layout.
 */
#include "game/fight/machine/layout/ChargeSystem_SaveHandler.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "game/data/tuning/Vals_Game.h"
#include "game/fight/machine/layout/ChargeSystem_EditorHandler.h"

std::string ChargeSystem_SaveHandler::CurrentChargName() const {
    return mDeploys.mSelectEnchantSysName.value_or(std::string());
}

ChargeDeploySingle* ChargeSystem_SaveHandler::GetCurrentDeploy() {
    if (!mDeploys.mSelectEnchantSysName) {
        engine::Debug::LogError("ChargeSystem_SaveHandler: the save selects no machine");
        return nullptr;
    }
    if (!mEditor) {
        engine::Debug::LogError("ChargeSystem_SaveHandler: no formation editor is bound");
        return nullptr;
    }
    CSE_Root* root = mEditor->GetCSERoot(*mDeploys.mSelectEnchantSysName);
    return root ? root->saveData() : nullptr;
}

ChargeDeploySingle* ChargeSystem_SaveHandler::GetDeploySingle(const std::string& name) {
    for (ChargeDeploySingle& layout : mDeploys.mEdepolyList) {
        if (layout.mSelectEnchantSysName == name) return &layout;
    }
    return nullptr;
}

ChargeDeploySingle* ChargeSystem_SaveHandler::CheckAndCreateDeploy(const std::string& name) {
    // The returned pointer, like that of GetDeploySingle, must not be kept across a call that may
    // append a layout.
    return &mDeploys.mEdepolyList[CheckAndCreateDeployIndex(name)];
}

std::size_t ChargeSystem_SaveHandler::CheckAndCreateDeployIndex(const std::string& name) {
    std::vector<ChargeDeploySingle>& layouts = mDeploys.mEdepolyList;
    for (std::size_t index = 0; index < layouts.size(); ++index) {
        if (layouts[index].mSelectEnchantSysName == name) return index;
    }
    ChargeDeploySingle layout;
    layout.mSelectEnchantSysName = name;
    layout.Init();
    layouts.push_back(std::move(layout));
    return layouts.size() - 1;
}

void ChargeSystem_SaveHandler::SetCurremtIndex(const std::string& name, int index) {
    const Vals_Game* tuning = Vals_Game::Inst();
    const ChargeFormationStruct* formation = tuning ? tuning->GetChargeFormation(name) : nullptr;
    // Leaving before any change means that an unknown name neither creates a layout nor alters the
    // selection.
    if (!formation) return;
    ChargeDeploySingle* layout = CheckAndCreateDeploy(name);
    mDeploys.mSelectEnchantSysName = name;
    // With _maxIndex 3, index 5 becomes 2 and -1 becomes 0. The outer max also turns the upper
    // bound of -1 from a _maxIndex of 0 into page 0.
    layout->mSubChargeIndex = std::max(0, std::min(index, formation->_maxIndex - 1));
}
