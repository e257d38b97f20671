// The game's executable on the fight fixture (ExecutableFixture.h), at --fast (1/60 s frames):
//   Fight/HourExecutable       an hour of game time headless (--seconds 3600): game seconds per
//                              CPU second and CPU microseconds per frame of the run's frames (a
//                              run of one frame, its start and end, taken off), beside the same
//                              hour in the bench process (Fight/HourHeadless)
//   Fight/HourExecutablePointer  the same hour with the mouse resting over the middle of the
//                              fight (a replayed session: one move, then idle), so the input
//                              step casts its ray every frame as a player's window does
//   Fight/ScreenshotRun600     --screenshot after 600 game seconds, beside
//   Fight/Anchor_HeadlessRun600  the same 600 seconds headless: the children's CPU seconds; the
//                              screenshot run's own anchor, the same seconds with presentation
//                              on, is Fight/Anchor_PresentationRun600 (FightBench.cpp)
// Times set by hand are the children's wall times.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchRounds.h"
#include "bench/ExecutableFixture.h"

namespace {

constexpr double kHourSeconds = 3600.0;
constexpr double kFrameSeconds = 1.0 / 60.0;

void RunHour(benchmark::State& state, bench::ExecutableFixture& fixture,
             const std::vector<std::string>& input) {
    std::vector<std::string> hourOptions = {"--headless", "--seconds", "3600"};
    std::vector<std::string> frameOptions = {"--headless", "--frames", "1"};
    hourOptions.insert(hourOptions.end(), input.begin(), input.end());
    frameOptions.insert(frameOptions.end(), input.begin(), input.end());
    for (auto _ : state) {
        const bench::ChildRun hour = fixture.Run(hourOptions);
        const bench::ChildRun frame = fixture.Run(frameOptions);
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

void HourExecutable(benchmark::State& state) {
    bench::ExecutableFixture fixture;
    RunHour(state, fixture, {});
}
CF_BENCH_TABLE_ROW(HourExecutable, "Fight/HourExecutable", bench::OneTimedRunInSeconds);

void HourExecutablePointer(benchmark::State& state) {
    bench::ExecutableFixture fixture;
    const std::filesystem::path session = fixture.folder() / "pointer-at-rest.session";
    std::ofstream file(session);
    // An idle step is at most 100000 frames; the hour is 216000.
    file << "window 540 960\nmove 270 480\nidle 100000\nidle 100000\nidle 100000\n";
    file.close();
    RunHour(state, fixture, {"--input", session.string()});
}
CF_BENCH_TABLE_ROW(HourExecutablePointer, "Fight/HourExecutablePointer",
                   bench::OneTimedRunInSeconds);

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
CF_BENCH_TABLE_ROW(ScreenshotRun, "Fight/ScreenshotRun600", bench::OneTimedRunInSeconds);

void HeadlessRun(benchmark::State& state) {
    bench::ExecutableFixture fixture;
    TenMinutes(state, fixture, {"--headless"});
}
CF_BENCH_TABLE_ROW(HeadlessRun, "Fight/Anchor_HeadlessRun600", bench::OneTimedRunInSeconds);

}  // namespace
