#pragma once
// A top-level state of the application: its module handlers (the features) and its service
// interfaces (which answer its requests for events, timers and resources). States: None (made),
// Wait (set up, waiting for its loads), Active, HangUp (paused on the back stack), Quit, End.
//
// Construction has two phases: a stage registers its own request handlers in Constructed(),
// which whoever makes the stage calls right after the constructor (StageBase::Create, the stage
// manager), so that a derived stage's handlers are seen. A destroyed stage keeps its module
// handlers and interfaces until the stage itself is freed, at the end of the frame.

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/event/EventMethods.h"
#include "framework/core/request/InterfaceMethods.h"
#include "framework/core/service/ServiceInterfaceBase.h"
#include "framework/core/service/ServiceStage.h"
#include "framework/core/stage/ModuleHandlerBase.h"
#include "framework/core/stage/StageRequests.h"
#include "framework/core/stage/StageTypes.h"

class StageBase : public IInterfaceObject,
                  public IEventListener,
                  public IStateBase,
                  public IServiceStage {
public:
    explicit StageBase(std::string name);
    ~StageBase() override;

    template <typename T, typename... Args>
    static std::unique_ptr<T> Create(Args&&... args) {
        auto stage = std::make_unique<T>(std::forward<Args>(args)...);
        stage->Constructed();
        return stage;
    }
    // The second phase of construction; overrides call the base first. Runs once.
    virtual void Constructed();

    eStageState state() const { return mState; }
    const std::string& stageType() const override { return mStageType; }
    const std::vector<std::unique_ptr<ModuleHandlerBase>>& moduleHandlers() const {
        return mModuleHandlerList;
    }
    const std::vector<std::shared_ptr<ServiceInterfaceBase>>& serviceInterfaces() const {
        return mServiceInterfaceList;
    }

    virtual ModuleHandlerBase* AddModuleHandler(std::unique_ptr<ModuleHandlerBase> handler);
    template <typename T>
    requires std::is_base_of_v<ModuleHandlerBase, T> T* AddModuleHandler(
        std::unique_ptr<T> handler) {
        return static_cast<T*>(
            AddModuleHandler(std::unique_ptr<ModuleHandlerBase>(std::move(handler))));
    }
    void AddServiceRes(std::shared_ptr<ServiceInterfaceBase> serviceInterface) override;
    virtual void Update() {}
    void Initialize() override;
    virtual void StartLoadRes() {}
    virtual bool resLoadDone() { return true; }
    void Start() override;
    void Pause() override;
    void Recover() override;
    virtual void Quit();
    void Exit() override;
    void Destory() override;

    void InitInterface();
    void InitializeMoudle();
    void DeleteAllModule();
    void DeleteAllServiceRes();
    void RemoveAllServiceRes();

    void GetNowState(IT_Stage_GetState& r) { r.rState = mState; }
    void ListInterfaceMethods(InterfaceMethodList& methods) override {
        methods.Add<&StageBase::GetNowState>();
    }

    BOOST_DESCRIBE_CLASS(StageBase, (), (), (), ())

protected:
    // Writes into `r` the module handler of exactly r.mWantedType (the last such), if any.
    template <typename Record>
    void FindMoudleHandler(Record& r) const {
        for (const auto& handler : mModuleHandlerList) {
            if (IsExactly(*handler, r.mWantedType)) r.mInterface = handler.get();
        }
    }
    static bool IsExactly(const ModuleHandlerBase& handler, const engine::TypeInfo* type);

    eStageState mState = eStageState::None;
    std::string mStageType;
    std::vector<std::shared_ptr<ServiceInterfaceBase>> mServiceInterfaceList;
    std::vector<std::unique_ptr<ModuleHandlerBase>> mModuleHandlerList;

private:
    bool mConstructed = false;
    // What Destory dropped, freed with the stage.
    std::vector<std::shared_ptr<ServiceInterfaceBase>> mRetiredInterfaces;
    std::vector<std::unique_ptr<ModuleHandlerBase>> mRetiredModules;
};
