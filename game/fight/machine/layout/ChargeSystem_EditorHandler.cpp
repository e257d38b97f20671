/*
 * Keeps the working layouts and decides which one is edited. Init makes a root for each saved
 * layout, and GetCSERoot adds one later for a machine that has none. Edits stay in the roots until
 * SaveCurrentRoot writes the current one into the save record and stores it.
 */
#include "game/fight/machine/layout/ChargeSystem_EditorHandler.h"

#include "engine/log/Debug.h"
#include "game/data/save/GameSaveMgr.h"

void ChargeSystem_EditorHandler::Init(ChargeSystem_SaveHandler& saveHandler) {
    // Set before the loop, because AddRoot reaches the save's layouts through it.
    mSaveHandler = &saveHandler;
    const std::string name = saveHandler.CurrentChargName();
    const std::size_t count = saveHandler.deploys().mEdepolyList.size();
    mCurentCSE = nullptr;
    for (std::size_t index = 0; index < count; ++index) {
        CSE_Root& root = AddRoot(index);
        if (root.selectenchantName() == name) mCurentCSE = &root;
    }
    // A save that selects no machine gets no current root rather than a layout without a name.
    if (!mCurentCSE && saveHandler.deploys().mSelectEnchantSysName) mCurentCSE = GetCSERoot(name);
}

CSE_Root* ChargeSystem_EditorHandler::GetCSERoot(const std::string& name) {
    if (!mSaveHandler) {
        engine::Debug::LogError("ChargeSystem_EditorHandler: GetCSERoot before Init");
        return nullptr;
    }
    for (const std::unique_ptr<CSE_Root>& root : mCSERootList) {
        if (root->selectenchantName() == name) return root.get();
    }
    // This may append to the save's layout list; existing roots stay valid because they hold an
    // index, not a record's address.
    return &AddRoot(mSaveHandler->CheckAndCreateDeployIndex(name));
}

void ChargeSystem_EditorHandler::SetEquipCharge(const std::string& name) {
    if (CSE_Root* root = GetCSERoot(name)) mCurentCSE = root;
}

void ChargeSystem_EditorHandler::RemoveWeapon(const std::string& guid) {
    for (const std::unique_ptr<CSE_Root>& root : mCSERootList) root->RemoveWeapon(guid);
}

void ChargeSystem_EditorHandler::RemoveSkill(const std::string& guid) {
    for (const std::unique_ptr<CSE_Root>& root : mCSERootList) root->RemoveSkill(guid);
}

bool ChargeSystem_EditorHandler::CheckEquipIsDif() {
    if (!mCurentCSE || !mSaveHandler) return false;
    // Either test is enough: choosing another machine with SetEquipCharge counts as a difference
    // even when no cell was edited.
    return mCurentCSE->CheckSelfConformToSave() ||
           mCurentCSE->selectenchantName() != mSaveHandler->CurrentChargName();
}

void ChargeSystem_EditorHandler::SaveCurrentRoot() {
    if (!mCurentCSE || !mSaveHandler) return;
    // Write comes before the selection, which may clamp the page index and so send the cells to
    // another page. SaveAll comes last so that it stores both changes.
    mCurentCSE->Write();
    mSaveHandler->SetCurremtIndex(mCurentCSE->selectenchantName(), mCurentCSE->subChargeIndex());
    GameSaveMgr::Instance().SaveAll();
}

CSE_Root& ChargeSystem_EditorHandler::AddRoot(std::size_t layoutIndex) {
    // Each root has its own allocation, so mCurentCSE stays valid when the list grows.
    mCSERootList.push_back(std::make_unique<CSE_Root>());
    CSE_Root& root = *mCSERootList.back();
    root.Init(mSaveHandler->deploys(), layoutIndex);
    return root;
}
