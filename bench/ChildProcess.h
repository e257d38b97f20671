#pragma once
// Runs a program of the build as a child process on SDL's dummy video and audio drivers, its
// output dropped unless kept, and reports how it went: its wall time from the spawn to its end,
// its CPU time (user and system), and on request the moment of its first present (through
// bare/PresentProbe.cpp, preloaded), so the start-up can be told from the shutdown.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    bool ok = false;                            // it ran and exited with code 0
    std::string output;                         // its standard output, when kept
    double wallSeconds = 0.0;                   // from the spawn to its end
    double cpuSeconds = 0.0;                    // user and system time of the child
    std::optional<double> firstPresentSeconds;  // from the spawn, when stamped
};

struct ChildOptions {
    bool keepOutput = false;
    bool stampFirstPresent = false;
};

ChildRun RunChild(const std::vector<std::string>& arguments, ChildOptions options = {});

// The peak resident size in KiB of the program `arguments` names, run through
// bench/bare/PeakMemory.cpp; nullopt when it did not end well.
std::optional<double> PeakResidentKiB(const std::vector<std::string>& arguments);

// One benchmark iteration per child: `run` runs it (giving its ChildRun), `measure` gives the
// iteration's time of a run that ended well, or nullopt when the run lacks what the figure needs.
// Either failure ends the benchmark with `failure` as its error; false then.
template <typename Run, typename Measure>
bool TimeChildRuns(benchmark::State& state, const char* failure, Run&& run, Measure&& measure) {
    for (auto _ : state) {
        const ChildRun child = run();
        const std::optional<double> seconds = child.ok ? measure(child) : std::nullopt;
        if (!seconds) {
            state.SkipWithError(failure);
            return false;
        }
        state.SetIterationTime(*seconds);
    }
    return true;
}

}  // namespace bench
