#pragma once
// The static facade of the timer sets. AddTimer, AddFrame and AddFiexFrame reach the current
// normal stage's set (dropped with the stage); AddTimerStatic and AddFrameStatic the global set
// (whole run). Nothing is added when no set answers. GetThreadPipe and GetThreadPipeStatic give
// a new step pipe run by the current stage's set or the global set (null when no set answers).
// delatSolidTime is the framework's unscaled frame delta.

#include <memory>

#include "framework/core/pipe/ThreadNetPipe.h"
#include "framework/core/timer/TimeTick.h"
#include "framework/core/timer/TimerSys.h"

struct TimeInterface {
    static void AddTimer(float tickTime, TimeCallBack callback, int count, bool isSolid);
    // Every frame while the stage lives.
    static void AddFrame(TimeCallBack callback);
    // Every fixed step while the stage lives.
    static void AddFiexFrame(TimeCallBack callback);
    static void AddTimerStatic(float tickTime, TimeCallBack callback, int count, bool isSolid);
    static void AddFrameStatic(TimeCallBack callback);
    static std::shared_ptr<ThreadNetPipe> GetThreadPipe();
    static std::shared_ptr<ThreadNetPipe> GetThreadPipeStatic();

    static float deltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float delatSolidTime() { return instance().delatTime(); }

    // The one solid clock of the run.
    static TimerSys& instance();
};
