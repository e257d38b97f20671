// Start-up to the first present, and the peak memory, of the game showing the Sample scene
// beside a bare SDL + SDL_ttf program that opens the same font (bare/BareSdlStart.cpp). Both run
// as child processes on SDL's dummy video driver, each ending right after its first present;
// the time is from the spawn to the end of the child, the memory its peak resident size.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/BenchPairs.h"
#include "engine/font/FontLibrary.h"

extern char** environ;

namespace {

// Whether the child ended well, and what it printed when asked to keep it.
struct ChildRun {
    bool ok = false;
    std::string output;
};

ChildRun RunChild(std::vector<std::string> arguments, bool keepOutput) {
    std::vector<std::string> environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("SDL_VIDEODRIVER=") && !text.starts_with("SDL_AUDIODRIVER="))
            environment.emplace_back(text);
    }
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);
    int output[2] = {-1, -1};
    if (keepOutput && pipe(output) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (keepOutput) {
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_addclose(&actions, output[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ChildRun run;
    if (keepOutput) {
        close(output[1]);
        char buffer[256];
        ssize_t got;
        while (spawned == 0 && (got = read(output[0], buffer, sizeof buffer)) > 0)
            run.output.append(buffer, static_cast<std::size_t>(got));
        close(output[0]);
    }
    if (spawned != 0) return {};
    int status = 0;
    if (waitpid(child, &status, 0) != child) return {};
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The spawn-to-end time of each run; then one more run through peak_memory for the memory.
void TimeChild(benchmark::State& state, const std::vector<std::string>& arguments) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ChildRun run = RunChild(arguments, false);
        const auto end = std::chrono::steady_clock::now();
        if (!run.ok) {
            state.SkipWithError(("cannot run " + arguments.front()).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    std::vector<std::string> measured = {CF_PEAK_MEMORY_EXECUTABLE};
    measured.insert(measured.end(), arguments.begin(), arguments.end());
    const ChildRun peak = RunChild(measured, true);
    if (peak.ok) state.counters["peak_KiB"] = std::atof(peak.output.c_str());
}

void GameStart(benchmark::State& state) {
    bench::BenchEngine engine;  // only for its scratch data folder
    TimeChild(state, {CF_GAME_EXECUTABLE, "--scene", "Sample", "--fast", "--frames", "1",
                      "--data-dir", engine.dataDir().string()});
}
BENCHMARK(GameStart)
    ->Name("Start/GameSampleFirstPresent")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BareStart(benchmark::State& state) {
    const auto font = engine::FontLibrary::FindChineseFont();
    if (!font) {
        state.SkipWithError("the font is missing");
        return;
    }
    TimeChild(state, {CF_BARE_START_EXECUTABLE, font->string()});
}
BENCHMARK(BareStart)
    ->Name("Start/Anchor_BareSdlTtfFirstPresent")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

CF_BENCH_PAIR("Start/GameSampleFirstPresent", "Start/Anchor_BareSdlTtfFirstPresent", "", 1.3);
CF_BENCH_PAIR("Start/GameSampleFirstPresent", "Start/Anchor_BareSdlTtfFirstPresent", "peak_KiB",
              1.3);

}  // namespace
