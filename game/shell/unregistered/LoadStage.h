#pragma once
// A loading stage ("Loading"), not registered: it loads what another stage's cache names before
// that stage runs. StartLoadStage(stage) starts it: up to two steps are needed, one for the
// cache's scene (loaded asynchronously, replacing the current scene; the name is taken once) and
// one for the cache's files (the current stage's local resources load them; ResBack fills the
// cache's name map). The stage exits (Exit) as soon as the steps done reach the steps needed: in
// Start when there is nothing to load, else after the last step, whichever finishes first. The
// scene's step is noticed by Update, which its owner calls each frame.

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "framework/core/resource/ResourceLocalLoad.h"
#include "framework/core/stage/NormalStageBase.h"
#include "framework/core/stage/StaticStageBase.h"

class LoadStage : public LoadStageBase {
public:
    LoadStage();

    int mNeedLoadStep = 0;
    int mHasLoadStep = 0;
    LoadResCache* mCahce = nullptr;
    std::shared_ptr<engine::AsyncOperation> mSceneLoadAsync;

    void Start() override;
    void Update() override;
    void ResBack(const std::shared_ptr<ResourceLocalRequest>& request);
    void CheckResStep();

    BOOST_DESCRIBE_CLASS(LoadStage, (LoadStageBase), (), (), ())

private:
    void StepDone();
};
