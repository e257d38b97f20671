#pragma once
// The access to the saved machine layouts (GameSave_Common.mChargEdeploy): which machine is
// selected, each machine's layout, and the layout the fight builds its machine from.
//
//   ChargeDeploySingle* layout = MHChargeSystem::instance()->mSaveHandler->GetCurrentDeploy();
//
// Layouts are found by machine name, the first of that name in list order. A layout asked for
// that does not exist is made at once (level 0, page 0, three empty pages) and appended to the
// save's list; nothing here writes the save to storage: every caller that changes a layout saves.
//
// GetCurrentDeploy goes through the formation editor's root of the selected machine (so that the
// editor binds every layout the fight uses). With no machine selected in the save (a null name)
// it is null, with the line "ChargeSystem_SaveHandler: the save selects no machine".

#include <cstddef>
#include <string>

#include "game/data/layout/ChargeDeploy.h"

class ChargeSystem_EditorHandler;

class ChargeSystem_SaveHandler {
public:
    explicit ChargeSystem_SaveHandler(ChargeDeploySaveStruct& deploys) : mDeploys(deploys) {}
    ChargeSystem_SaveHandler(const ChargeSystem_SaveHandler&) = delete;
    ChargeSystem_SaveHandler& operator=(const ChargeSystem_SaveHandler&) = delete;

    // The editor whose roots GetCurrentDeploy reads; the charge module binds its own.
    void BindEditor(ChargeSystem_EditorHandler* editor) { mEditor = editor; }

    // The selected machine's name; "" when the save selects none.
    std::string CurrentChargName() const;
    // The layout of the selected machine, made when missing; null (one line) as said above.
    ChargeDeploySingle* GetCurrentDeploy();
    ChargeDeploySingle* GetDeploySingle(const std::string& name);
    ChargeDeploySingle* CheckAndCreateDeploy(const std::string& name);
    // The place of that machine's layout in the save's list, made when missing.
    std::size_t CheckAndCreateDeployIndex(const std::string& name);
    // For a machine the formation tuning knows: selects it (making its layout when missing) and
    // makes `index`, clamped to its pages 0 .. _maxIndex - 1, its current page. Nothing for a
    // machine the tuning does not know.
    void SetCurremtIndex(const std::string& name, int index);

    ChargeDeploySaveStruct& deploys() { return mDeploys; }

private:
    ChargeDeploySaveStruct& mDeploys;
    ChargeSystem_EditorHandler* mEditor = nullptr;
};
