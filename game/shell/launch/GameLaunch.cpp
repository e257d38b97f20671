/*
 * Creates the game's manager and passes the engine's callbacks on to it.
 */
#include "game/shell/launch/GameLaunch.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "game/data/adapters/platform/PlatformSDKHandler.h"

CF_REFLECT(GameLaunch);

void GameLaunch::Awake() {
    // The manager has to exist before any other callback, since they all use mGameLaunch without a
    // null check.
    mGameLaunch = std::make_unique<GameMgr>();
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    mGameLaunch->Awake();
    DontDestroyOnLoad(gameObject());
}

void GameLaunch::OnApplicationQuit() {
    if (PlatformSDKHandler* platform = PlatformSDKHandler::Instance()) platform->LeaveGame();
    mGameLaunch->OnApplicationQuit();
}
