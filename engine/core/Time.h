#pragma once
// The frame's time, read by every component. The frame loop (PlayerLoop) sets it once per frame:
//   unscaledDeltaTime = real seconds since the last frame (the first frame: 1 / targetFrameRate)
//   deltaTime         = min(unscaledDeltaTime, maximumDeltaTime) * timeScale
// During a fixed step, deltaTime reads fixedDeltaTime.

namespace engine {

struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    // The same three clocks in full precision. A float second count moves in 7.8 ms steps after
    // about 18 hours, and the game runs for days: a duration across frames is measured on these.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartupAsDouble();
    static float fixedDeltaTime();
    static float maximumDeltaTime();
    static float timeScale();
    static int frameCount();
    static int targetFrameRate();
    static bool inFixedTimeStep();

    // Negative scales are refused with an error line.
    static void SetTimeScale(float scale);
    static void SetFixedDeltaTime(float seconds);
    static void SetMaximumDeltaTime(float seconds);
    static void SetTargetFrameRate(int framesPerSecond);

private:
    friend class PlayerLoop;
    struct State;
    static State& Get();
};

}  // namespace engine
