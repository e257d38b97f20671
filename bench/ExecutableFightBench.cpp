// The game's executable on the fight fixture (ExecutableFixture.h), at --fast (1/60 s frames):
//   Fight/HourExecutable       an hour of game time headless (--seconds 3600): game seconds per
//                              CPU second and CPU microseconds per frame of the run's frames (a
//                              run of one frame, its start and end, taken off), beside the same
//                              hour in the bench process (Fight/HourHeadless)
//   Fight/ScreenshotRun600     --screenshot after 600 game seconds, beside
//   Fight/Anchor_HeadlessRun600  the same 600 seconds headless: the children's CPU seconds
// Times set by hand are the children's wall times.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/ExecutableFixture.h"

namespace {

constexpr double kHourSeconds = 3600.0;
constexpr double kFrameSeconds = 1.0 / 60.0;

void HourExecutable(benchmark::State& state) {
    bench::ExecutableFixture fixture;
    for (auto _ : state) {
        const bench::ChildRun hour = fixture.Run({"--headless", "--seconds", "3600"});
        const bench::ChildRun frame = fixture.Run({"--headless", "--frames", "1"});
        if (!hour.ok || !frame.ok) {
            state.SkipWithError("the game did not run to its end");
            return;
        }
        state.SetIterationTime(hour.wallSeconds);
        const double frames = kHourSeconds / kFrameSeconds - 1.0;
        const double cpu = hour.cpuSeconds - frame.cpuSeconds;
        state.counters["game_s_per_cpu_s"] = frames * kFrameSeconds / cpu;
        state.counters["cpu_us_per_frame"] = cpu * 1e6 / frames;
    }
}
BENCHMARK(HourExecutable)
    ->Name("Fight/HourExecutable")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void TenMinutes(benchmark::State& state, bench::ExecutableFixture& fixture,
                const std::vector<std::string>& mode) {
    std::vector<std::string> options = mode;
    options.insert(options.end(), {"--seconds", "600"});
    bench::TimeChildRuns(
        state, "the game did not run to its end", [&] { return fixture.Run(options); },
        [&](const bench::ChildRun& run) {
            state.counters["child_cpu_s"] = run.cpuSeconds;
            return std::optional<double>(run.wallSeconds);
        });
}

void ScreenshotRun(benchmark::State& state) {
    bench::ExecutableFixture fixture;
    TenMinutes(state, fixture, {"--screenshot", (fixture.folder() / "last.png").string()});
}
BENCHMARK(ScreenshotRun)
    ->Name("Fight/ScreenshotRun600")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void HeadlessRun(benchmark::State& state) {
    bench::ExecutableFixture fixture;
    TenMinutes(state, fixture, {"--headless"});
}
BENCHMARK(HeadlessRun)
    ->Name("Fight/Anchor_HeadlessRun600")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
