/*
 * Holds the stage's start back with the base stage's load counter: Initialize sends the request
 * and raises the total, ResBack reports the load as done, and Start hands over to the game stage.
 */
#include "game/shell/unregistered/StageLogo.h"

#include "engine/reflect/Reflect.h"
#include "framework/core/request/Interface.h"
#include "framework/core/resource/LocalResourceRequests.h"
#include "framework/core/stage/ToolInterface.h"
#include "game/shell/stage/eStageTable.h"
#include "game/shell/unregistered/ResNameTable.h"

CF_REFLECT(StageLogo);

StageLogo::StageLogo() : NormalStageBase(StageNames::Of(eStageTable::Logo)) {}

void StageLogo::Initialize() {
    NormalStageBase::Initialize();
    mGloalData = MHGlobalData::instance();
    PreLoadGobleRes();
    mCountDown = 0;
    UpResTotalCount();
}

void StageLogo::PreLoadGobleRes() {
    LoadResCache* cache = ToolInterface::GetStaticResCahce();
    if (!cache) return;
    cache->AddLocal(ResNameTable::GlobalConfig_AllWeaponGather);
    ITS_Resource_RequestLocal request;
    // The whole table is sent, so names that were already listed in the static cache are requested
    // along with the one added here.
    request.mResTable = cache->mResTable;
    request.mCallBack = [this](const std::shared_ptr<ResourceLocalRequest>& batch) {
        ResBack(batch);
    };
    Interface::Call(request);
}

void StageLogo::ResBack(const std::shared_ptr<ResourceLocalRequest>& request) {
    // The cache is looked up again when the batch arrives; if there is none, the load still counts
    // as done and does not hold the stage.
    if (LoadResCache* cache = ToolInterface::GetStaticResCahce()) {
        cache->mResRequest = request;
        cache->InitDictionary();
    }
    UpResLoadDone();
}

void StageLogo::Start() {
    NormalStageBase::Start();
    ToolInterface::SwitchStageGlobal(eStageChangeOp::Replace, StageNames::Of(eStageTable::Game));
}
