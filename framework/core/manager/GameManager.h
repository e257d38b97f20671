#pragma once
// The framework's application object, driven by the game's launcher component. It owns the
// service manager and the stage manager.
//
// Start-up (Awake, the creation hook): Initialize (a subclass adds its services, registers its
// stage classes and hands over its static stage), then every added service starts, then the
// static stage is set up and started. Start names the first stage; it is set up in frame 1 and
// started in frame 2.
// Each frame (Update): the services (timer service first), then one step of the current stage.
// After the frame (LateUpdate): the stages destroyed during the frame are freed.
// Focus and pause become events on the global bus, then on the current stage's bus.

#include <string>

#include "framework/core/manager/GameLaunch.h"
#include "framework/core/manager/ServiceManager.h"
#include "framework/core/stage/StatgeManager.h"

class GameManager : public GameLaunchInterfaceFilter {
public:
    GameManager();
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    void Initialize() override;
    // Sets up the display-metrics helper. That helper lives with the presentation helpers,
    // above this layer, so the game's manager does it here; the framework has nothing to set up.
    virtual void InitTools() {}
    void Awake() override;
    void Start() override {}
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool isFocus) override;
    void OnApplicationPause(bool isPause) override;

    void AddService(eServiceTable service) { mServiceMgr.AddService(service); }
    template <typename T>
    void RegisterStage(const std::string& name) {
        mStageMgr->RegisterStage<T>(name);
    }
    void AddStaticStage(std::unique_ptr<StaticStageBase> stage) {
        mStageMgr->AddStaticStage(std::move(stage));
    }
    void StartStage(const std::string& name) { mStageMgr->StartFirstStage(name); }

    ServiceManager& serviceManager() { return mServiceMgr; }
    StatgeManager& stageManager() { return *mStageMgr; }

private:
    // Declared first: the stages are freed before the services whose interfaces they hold.
    ServiceManager mServiceMgr;
    std::unique_ptr<StatgeManager> mStageMgr;
};
