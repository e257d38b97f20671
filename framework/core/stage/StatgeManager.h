#pragma once
// The stage state machine: the normal-stage classes registered by name, the static stage (set
// up once at start-up, never stepped again), the current normal stage, a back stack of paused
// stages and at most one pending switch request. Each frame the current stage advances one
// step: None -> set up, Wait -> started once its loads are done, Quit -> exited,
// End -> destroyed and the pending switch carried out.
//
// A destroyed stage is freed at the end of the frame (FreeDestroyedStages, from the game
// manager's after-frame hook), never while its own code may still be on the stack.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reflect/TypeOf.h"
#include "framework/core/request/InterfaceMethods.h"
#include "framework/core/stage/NormalStageBase.h"
#include "framework/core/stage/StageRequests.h"
#include "framework/core/stage/StageServices.h"
#include "framework/core/stage/StaticStageBase.h"

class StatgeManager final : public IInterfaceObject {
public:
    // Registers the manager's request handlers (the class is final: all of them are listed).
    StatgeManager();
    ~StatgeManager() override;

    void Init(IStageServices* service) { mServiceMgr = service; }
    template <typename T>
    requires std::is_base_of_v<NormalStageBase, T>
    void RegisterStage(const std::string& name) { RegisterStage(name, engine::TypeOf<T>()); }
    void RegisterStage(const std::string& name, const engine::TypeInfo& stageClass);
    void AddStaticStage(std::unique_ptr<StaticStageBase> stage);
    void InitDefultStage();
    void StartFirstStage(const std::string& name);
    void Update();
    void FreeDestroyedStages();

    void GetCurrentStage(ITS_Stage_GetCurrentStage& r) { r.mCurrentStage = mExecuteStage.get(); }
    void SwitchStage(ITS_Stage_SwitchStage& r);
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        methods.Add<&StatgeManager::GetCurrentStage>();
        methods.Add<&StatgeManager::SwitchStage>();
    }

    void ReplaceStage();
    void PushStage();
    void HandleStageExecute(NormalStageBase& stage);
    std::unique_ptr<NormalStageBase> GetBackStage(const std::string& name);
    std::unique_ptr<NormalStageBase> GetOneStageInstance(const std::string& name);
    bool ChangeValidity() const;

    void ReplaceStageCallBack();
    void PushStageCallBack() { PushStage(); }
    void ForceReplaceStage() {}

    NormalStageBase* currentStage() const { return mExecuteStage.get(); }
    StaticStageBase* staticStage() const { return mStaticStage.get(); }
    const std::vector<std::unique_ptr<NormalStageBase>>& backStack() const { return mStageList; }

private:
    void StoreRequest(eStageChangeOp op, const std::string& name);
    void ClearRequest();
    void DestroyBackStack();
    // Takes the current stage away (kept until the end of the frame when it was destroyed).
    void DropCurrentStage();
    // Makes the stage taken from the back stack current and recovers it, or, without one,
    // creates the stage of that name; false when no such stage can be created.
    bool EnterStage(std::unique_ptr<NormalStageBase> fromBackStack, const std::string& name);
    void BecomeCurrent(std::unique_ptr<NormalStageBase> stage);

    std::unordered_map<std::string, const engine::TypeInfo*> mStageMapping;
    IStageServices* mServiceMgr = nullptr;
    std::unique_ptr<StaticStageBase> mStaticStage;
    std::unique_ptr<NormalStageBase> mExecuteStage;
    std::vector<std::unique_ptr<NormalStageBase>> mStageList;
    eStageChangeOp mChangeOp = eStageChangeOp::None;
    // Unset until the first request is cleared; "" once cleared.
    std::optional<std::string> mNextStageName;
    std::vector<std::unique_ptr<NormalStageBase>> mDestroyedStages;
};
