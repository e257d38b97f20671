#pragma once
// The launcher component, on the first root object of the game's scene ("GameLauncher" of
// Scenes/Game): it owns the game's manager and hands it every engine callback.
//
//   created (Awake)     a GameMgr is made; the target frame rate becomes 60; the manager's
//                       creation hook runs the start-up (services, the static stage); then the
//                       launcher's object is kept across scene loads
//   Start               the manager's Start (the first stage is asked for)
//   Update, LateUpdate, FixedUpdate, OnDestroy, focus, pause   the manager's hook of that name
//   OnApplicationQuit   the platform adapter's LeaveGame, then the manager's quit hook
// The engine gives no pointer callbacks to scene objects, so the manager's six pointer hooks
// (empty in the framework) are not reached. Being the first root, the launcher's Update runs
// before every other behaviour's, so the timers and the stage step of a frame come first.

#include <boost/describe/class.hpp>
#include <memory>

#include "engine/scene/MonoBehaviour.h"
#include "game/shell/launch/GameMgr.h"

class GameLaunch : public engine::MonoBehaviour {
public:
    static constexpr int kTargetFrameRate = 60;

    GameMgr* manager() const { return mGameLaunch.get(); }

protected:
    void Awake() override;
    void Start() override { mGameLaunch->Start(); }
    void Update() override { mGameLaunch->Update(); }
    void LateUpdate() override { mGameLaunch->LateUpdate(); }
    void FixedUpdate() override { mGameLaunch->FixedUpdate(); }
    void OnDestroy() override { mGameLaunch->OnDestroy(); }
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool hasFocus) override { mGameLaunch->OnApplicationFocus(hasFocus); }
    void OnApplicationPause(bool paused) override { mGameLaunch->OnApplicationPause(paused); }

private:
    std::unique_ptr<GameMgr> mGameLaunch;

public:
    BOOST_DESCRIBE_CLASS(GameLaunch, (engine::MonoBehaviour), (), (), ())
};
