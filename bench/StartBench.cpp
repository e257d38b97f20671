// Start-up and memory of the game's executable beside a bare SDL + SDL_ttf program that opens
// the same font and shows one text (bare/BareSdlStart.cpp). Every run is a child process on
// SDL's dummy video and audio drivers (ChildProcess.h):
//   Start/GameFirstPresent     the game's scene on the fight fixture (a returning player), one
//                              frame: the wall time from the spawn to the end of its first
//                              present (the time set by hand), and the shutdown after it
//                              ("shutdown_s": freeing the scene, the last save, closing the
//                              window and the audio device, whose dummy driver waits ~60 ms)
//   Start/GameSampleFirstPresent   the same for the Sample scene on a fresh data folder
//   Start/Anchor_BareSdlTtfFirstPresent   the same for the bare program
//   Memory/GameSceneFight      the peak resident size ("peak_KiB") of two seconds (120 frames)
//                              of the fixture's fight, drawn, beside the bare program's
//                              (Start/Anchor_BareSdlTtfFirstPresent's "peak_KiB")
//   Memory/Anchor_BareSdlTtfMixer  the peak resident size of the bare program that also opens
//                              the sound device through SDL_mixer as the game does: the game
//                              keeps that library, so this anchor counts what it maps as well

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchRounds.h"
#include "bench/ChildProcess.h"
#include "bench/ExecutableFixture.h"
#include "engine/font/FontLibrary.h"

namespace {

// Runs `run` each iteration: the time to its first present is the iteration's time.
template <typename Run>
void TimeFirstPresent(benchmark::State& state, Run&& run) {
    double shutdown = 0.0;
    const auto firstPresent = [&](const bench::ChildRun& child) {
        if (child.firstPresentSeconds) shutdown += child.wallSeconds - *child.firstPresentSeconds;
        return child.firstPresentSeconds;
    };
    if (bench::TimeChildRuns(state, "the program did not present a picture and end well", run,
                             firstPresent)) {
        state.counters["shutdown_s"] = shutdown / static_cast<double>(state.iterations());
    }
}

constexpr bench::ChildOptions kStamped{.stampFirstPresent = true};

void TwentyTimedStarts(bench::Row* row) {
    row->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
}

void GameStart(benchmark::State& state) {
    bench::ExecutableFixture fixture;
    TimeFirstPresent(state, [&] { return fixture.Run({"--frames", "1"}, kStamped); });
}
CF_BENCH_TABLE_ROW(GameStart, "Start/GameFirstPresent", TwentyTimedStarts);

void SampleStart(benchmark::State& state) {
    bench::BenchEngine engine;  // only for its scratch data folder
    const std::vector<std::string> line = {
        CF_GAME_EXECUTABLE, "--scene", "Sample",     "--fast",
        "--frames",         "1",       "--data-dir", engine.dataDir().string()};
    TimeFirstPresent(state, [&] { return bench::RunChild(line, kStamped); });
}
BENCHMARK(SampleStart)
    ->Name("Start/GameSampleFirstPresent")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// The bare program's command line; nullopt (the benchmark skipped) without the font.
std::optional<std::vector<std::string>> BareLine(benchmark::State& state, const char* program) {
    const auto font = engine::FontLibrary::FindChineseFont();
    if (!font) {
        state.SkipWithError("the font is missing");
        return std::nullopt;
    }
    return std::vector<std::string>{program, font->string()};
}

void BareStart(benchmark::State& state) {
    const auto bare = BareLine(state, CF_BARE_START_EXECUTABLE);
    if (!bare) return;
    const std::vector<std::string>& line = *bare;
    TimeFirstPresent(state, [&] { return bench::RunChild(line, kStamped); });
    if (const auto peak = bench::PeakResidentKiB(line)) state.counters["peak_KiB"] = *peak;
}
CF_BENCH_TABLE_ROW(BareStart, "Start/Anchor_BareSdlTtfFirstPresent", TwentyTimedStarts);

// Keeps the peak resident size `measure` gives each iteration; skipped with `error` without one.
template <typename Measure>
void KeepPeak(benchmark::State& state, const char* error, Measure&& measure) {
    for (auto _ : state) {
        const std::optional<double> peak = measure();
        if (!peak) {
            state.SkipWithError(error);
            return;
        }
        state.counters["peak_KiB"] = *peak;
    }
}

void GameSceneFightMemory(benchmark::State& state) {
    bench::ExecutableFixture fixture;
    KeepPeak(state, "the game did not run to its end", [&] {
        return fixture.PeakKiB({"--frames", "120"});
    });
}
CF_BENCH_TABLE_ROW(GameSceneFightMemory, "Memory/GameSceneFight", bench::OneRunInSeconds);

void BareWithSoundMemory(benchmark::State& state) {
    const auto line = BareLine(state, CF_BARE_MIXER_START_EXECUTABLE);
    if (!line) return;
    KeepPeak(state, "the program did not present a picture and end well",
             [&] { return bench::PeakResidentKiB(*line); });
}
CF_BENCH_TABLE_ROW(BareWithSoundMemory, "Memory/Anchor_BareSdlTtfMixer", bench::OneRunInSeconds);

}  // namespace
