#include "game/data/save/GameSaveMgr.h"

#include <algorithm>

#include "engine/reflect/TypeOf.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/data/save/LoadedSaveRepair.h"

namespace {

std::unique_ptr<GameSaveMgr>& Held() {
    static std::unique_ptr<GameSaveMgr> instance;
    return instance;
}

template <typename Record>
bool WasRead(const GameSaveContainer::LoadReport& report) {
    const std::vector<std::string>& read = report.recordsRead;
    return std::find(read.begin(), read.end(), engine::TypeOf<Record>().fullName()) != read.end();
}

eSaveLoadState Judge(const GameSaveContainer::LoadReport& report) {
    if (!report.stored) return eSaveLoadState::NoSave;
    if (!report.parsed) return eSaveLoadState::Unreadable;
    // Any part of the player's own records is a returning player's, which a new set-up would
    // overwrite.
    if (!WasRead<GameSave_Common>(report) && !WasRead<GameSave_Bagpack>(report))
        return eSaveLoadState::Unreadable;
    return report.whole ? eSaveLoadState::Loaded : eSaveLoadState::LoadedInPart;
}

}  // namespace

GameSaveMgr::GameSaveMgr() : mGameSave(std::make_unique<GameSC_GameSave>()) {
    AddGameSave(mGameSave.get());
}

GameSaveMgr& GameSaveMgr::Instance() {
    if (!Held()) {
        // Stored before Init, so that a record's hook asking for the manager finds this one.
        Held().reset(new GameSaveMgr());
        Held()->Init();
    }
    return *Held();
}

void GameSaveMgr::ReleaseInstance() {
    Held().reset();
}

void GameSaveMgr::Init() {
    mGameSave->RegisterSaveRecord<GameSave_Common>();
    mGameSave->RegisterSaveRecord<GameSave_Bagpack>();
    mGameSave->Initialization();
    LoadLocal();
}

void GameSaveMgr::AddGameSave(GameSaveContainer* container) {
    mContainerList.push_back(container);
}

void GameSaveMgr::LoadLocal() {
    for (GameSaveContainer* container : mContainerList) container->loadFromLocal();
    mLoadState = Judge(mGameSave->lastLoad());
    // A new player is set up over whatever text was stored, so the text is kept first even when
    // it read whole (a save that holds neither record).
    if (mLoadState == eSaveLoadState::Unreadable) mGameSave->KeepStoredTextAside();
    GameSave_Bagpack* bag = mGameSave->GetOneSaveRecord<GameSave_Bagpack>();
    if (bag) LoadedSaveRepair::DropRepeatedGuids(*bag);
    if (GameSave_Common* common = mGameSave->GetOneSaveRecord<GameSave_Common>()) {
        for (ChargeDeploySingle& single : common->mChargEdeploy.mEdepolyList)
            single.ClampSubChargeIndex();
        if (bag) LoadedSaveRepair::DropImpossiblePlacements(common->mChargEdeploy, *bag);
    }
}

bool GameSaveMgr::SaveAll() {
    bool stored = true;
    for (GameSaveContainer* container : mContainerList) {
        container->save();
        stored = container->LastSaveStored() && stored;
    }
    return stored;
}
