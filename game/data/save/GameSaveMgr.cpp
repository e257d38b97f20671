#include "game/data/save/GameSaveMgr.h"

#include <algorithm>

#include "engine/reflect/TypeOf.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"

namespace {

std::unique_ptr<GameSaveMgr>& Held() {
    static std::unique_ptr<GameSaveMgr> instance;
    return instance;
}

eSaveLoadState Judge(const GameSaveContainer::LoadReport& report) {
    if (!report.stored) return eSaveLoadState::NoSave;
    if (!report.parsed) return eSaveLoadState::Unreadable;
    const std::vector<std::string>& read = report.recordsRead;
    const std::string& common = engine::TypeOf<GameSave_Common>().fullName();
    if (std::find(read.begin(), read.end(), common) == read.end())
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
    if (GameSave_Common* common = mGameSave->GetOneSaveRecord<GameSave_Common>()) {
        for (ChargeDeploySingle& single : common->mChargEdeploy.mEdepolyList)
            single.ClampSubChargeIndex();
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
