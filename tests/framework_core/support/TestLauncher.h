#pragma once
// A launcher component for tests: it builds a game manager when it is created and forwards the
// engine's callbacks to it, as the game's launcher does.

#include <functional>
#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "framework/core/manager/GameManager.h"

namespace framework_test {

class TestLauncher final : public engine::MonoBehaviour {
public:
    // Set before the component is added; called from Awake.
    static std::function<std::unique_ptr<GameManager>()>& Factory();

    GameManager& manager() const { return *mGameLaunch; }

protected:
    void Awake() override {
        mGameLaunch = Factory()();
        mGameLaunch->Awake();
    }
    void Start() override { mGameLaunch->Start(); }
    void Update() override { mGameLaunch->Update(); }
    void LateUpdate() override { mGameLaunch->LateUpdate(); }
    void FixedUpdate() override { mGameLaunch->FixedUpdate(); }
    void OnDestroy() override { mGameLaunch->OnDestroy(); }
    void OnApplicationQuit() override { mGameLaunch->OnApplicationQuit(); }
    void OnApplicationFocus(bool hasFocus) override { mGameLaunch->OnApplicationFocus(hasFocus); }
    void OnApplicationPause(bool paused) override { mGameLaunch->OnApplicationPause(paused); }

private:
    std::unique_ptr<GameManager> mGameLaunch;
};

}  // namespace framework_test
