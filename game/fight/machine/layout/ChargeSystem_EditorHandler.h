#pragma once
// The formation editor model: one working layout (CSE_Root) per saved machine layout, and the
// one of the selected machine that the skill page edits. The fight reads the saved layouts
// through it (ChargeSystem_SaveHandler::GetCurrentDeploy); single removals from the bag empty
// the removed item's cells in every working layout (RemoveWeapon, RemoveSkill); the skill page's
// edits go to the current root, CheckEquipIsDif lights the page's save button and
// SaveCurrentRoot is that button.
//
//   editor.Init(saveHandler);                    // one root per saved layout
//   editor.GetCSERoot("BaseEnchantMachine");     // that machine's root, made when missing
//   if (editor.CheckEquipIsDif()) editor.SaveCurrentRoot();
//
// Roots are found by machine name, the first of that name. Only SaveCurrentRoot saves: the fight
// builds its machine from the saved layouts, so an edit reaches it only through that button.

#include <memory>
#include <string>
#include <vector>

#include "game/fight/machine/layout/CSE_Root.h"
#include "game/fight/machine/layout/ChargeSystem_SaveHandler.h"

class ChargeSystem_EditorHandler {
public:
    ChargeSystem_EditorHandler() = default;
    ChargeSystem_EditorHandler(const ChargeSystem_EditorHandler&) = delete;
    ChargeSystem_EditorHandler& operator=(const ChargeSystem_EditorHandler&) = delete;

    // One root per saved layout, in list order; the current root is the last one of the selected
    // machine's name, else that machine's root made by GetCSERoot (none when the save selects no
    // machine).
    void Init(ChargeSystem_SaveHandler& saveHandler);

    CSE_Root* curentCSE() const { return mCurentCSE; }
    // The root of that machine; when there is none, a new root bound to the machine's saved
    // layout (made when missing). Null, with one line, before Init.
    CSE_Root* GetCSERoot(const std::string& name);
    // The root of that machine becomes the current one.
    void SetEquipCharge(const std::string& name);
    // Every working layout lets go of the guid on its weapon cells / skill cells.
    void RemoveWeapon(const std::string& guid);
    void RemoveSkill(const std::string& guid);

    // True when the current root differs from its saved page, or is not the saved selected
    // machine; false without a current root.
    bool CheckEquipIsDif();
    // The current root into its saved page, its machine selected with its page (when the
    // formation tuning knows the machine), then the whole save. Nothing without a current root.
    void SaveCurrentRoot();

    const std::vector<std::unique_ptr<CSE_Root>>& roots() const { return mCSERootList; }

private:
    CSE_Root& AddRoot(std::size_t layoutIndex);

    CSE_Root* mCurentCSE = nullptr;
    ChargeSystem_SaveHandler* mSaveHandler = nullptr;
    std::vector<std::unique_ptr<CSE_Root>> mCSERootList;
};
