#pragma once
// The game's manager. Initialize: the framework's set-up (the timer service's first stamp, the
// display metrics), then the local-resource service, the stage class StageGame registered as
// "Game", and the static stage StaticStage handed over. Start asks for "Game" as the first
// stage, which the stage manager sets up in the next frame and starts in the one after.

#include "framework/core/manager/GameManager.h"

class GameMgr : public GameManager {
public:
    void Initialize() override;
    void InitTools() override;
    void Start() override;
};
