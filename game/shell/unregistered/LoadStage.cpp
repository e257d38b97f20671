/*
 * Counts finished loading steps against needed ones. Start sets the target and launches the work,
 * Update and ResBack report their part through StepDone, and CheckResStep compares the two counts.
 */
#include "game/shell/unregistered/LoadStage.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "framework/core/request/Interface.h"
#include "framework/core/resource/LocalResourceRequests.h"
#include "game/shell/stage/eStageTable.h"

CF_REFLECT(LoadStage);

LoadStage::LoadStage() : LoadStageBase(StageNames::Of(eStageTable::Loading)) {}

void LoadStage::Start() {
    LoadStageBase::Start();
    mNeedLoadStep = 0;
    mHasLoadStep = 0;
    mCahce = mLoadStage ? &mLoadStage->LoadingCache() : nullptr;
    if (const std::string scene = mCahce ? mCahce->GetSceneNameOnce() : ""; !scene.empty()) {
        mSceneLoadAsync = engine::SceneManager::LoadSceneAsync(scene);
        ++mNeedLoadStep;
    }
    if (mCahce && !mCahce->mResTable.empty()) {
        // Counted before the request goes out, so the target already includes this step whenever
        // the batch answers.
        ++mNeedLoadStep;
        IT_Resource_RequestLocal request;
        request.mResTable = mCahce->mResTable;
        request.mCallBack = [this](const std::shared_ptr<ResourceLocalRequest>& batch) {
            ResBack(batch);
        };
        Interface::Call(request);
    }
    // With nothing to load this compares 0 with 0 and exits at once.
    CheckResStep();
}

void LoadStage::Update() {
    LoadStageBase::Update();
    if (mSceneLoadAsync && mSceneLoadAsync->progress() >= 1.0f && mSceneLoadAsync->isDone()) {
        // Dropping the handle makes the scene count once; otherwise the next frame would count it
        // again and reach 2 of 2 with the files still pending.
        mSceneLoadAsync.reset();
        StepDone();
    }
}

void LoadStage::ResBack(const std::shared_ptr<ResourceLocalRequest>& request) {
    if (mCahce) {
        mCahce->mResRequest = request;
        mCahce->InitDictionary();
    }
    StepDone();
}

void LoadStage::StepDone() {
    ++mHasLoadStep;
    CheckResStep();
}

void LoadStage::CheckResStep() {
    if (mHasLoadStep >= mNeedLoadStep) Exit();
}
