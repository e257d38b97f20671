#pragma once
// Typed wrappers of the stage requests. Module handlers are reached as singletons of their
// stage: GetMoudleHandler<T>() gives the current normal stage's handler of class exactly T,
// GetGlobleMoudleHandler<T>() the static stage's; null when there is none or nothing answers.
// T must be described for reflection (BOOST_DESCRIBE_CLASS with its base). The resource caches
// are the current normal stage's and the static stage's loading caches (null when nothing
// answers); GetScriptCurrentRes<T>(name) is component T of the current cache's template of that
// name, or null. AddPHQToCurrentStage offers a task to the stage, which does not run it.

#include <memory>
#include <string>

#include "engine/reflect/TypeOf.h"
#include "framework/core/request/Interface.h"
#include "framework/core/resource/LoadResCache.h"
#include "framework/core/stage/StageRequests.h"

struct ToolInterface {
    static void SwitchStageGlobal(eStageChangeOp op, const std::string& name);
    static NormalStageBase* GetCurrentStage();
    static eStageState GetStateCurrentStage();
    static LoadResCache* GetCurretResCahce();
    static LoadResCache* GetStaticResCahce();
    static void AddPHQToCurrentStage(eStageState state, std::shared_ptr<TaskBase> task);

    template <typename T>
    static T* GetScriptCurrentRes(std::string_view name) {
        LoadResCache* cache = GetCurretResCahce();
        return cache ? cache->GetScript<T>(name) : nullptr;
    }

    template <typename T>
    static T* GetMoudleHandler() {
        IT_Stage_GetMoudleHandler request{&engine::TypeOf<T>(), nullptr};
        Interface::Call(request);
        return static_cast<T*>(request.mInterface);
    }
    template <typename T>
    static T* GetGlobleMoudleHandler() {
        ITS_Stage_GetStaticMoudleHandler request{&engine::TypeOf<T>(), nullptr};
        Interface::Call(request);
        return static_cast<T*>(request.mInterface);
    }
};
