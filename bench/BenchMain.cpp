// The benchmark executable's entry: Google Benchmark's console report, then the closing table of
// every figure with its goals (BenchFigures.h). The rows the table reads run in rounds
// (BenchRounds.h): --rounds=N (7 unless given) says how many; each figure is then the median of
// its N samples. The run's context names the cores the process may run on (scripts/bench pins
// it). The engine's plain log lines (a save's "loading" line, thousands of times) are dropped;
// its warnings and errors still reach stderr.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "bench/BenchFigures.h"
#include "bench/BenchRounds.h"
#include "bench/FigureSummary.h"
#include "engine/log/Debug.h"

namespace bench {
namespace {

constexpr int kDefaultRounds = 7;

// "0-2,7": the cores this process may run on.
std::string AllowedCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return "unknown";
    std::string cores;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &set)) continue;
        int last = core;
        while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &set)) ++last;
        if (!cores.empty()) cores += ",";
        cores += std::to_string(core) + (last > core ? "-" + std::to_string(last) : "");
        core = last;
    }
    return cores;
}

// Takes --rounds=N out of the arguments: N, kDefaultRounds without it, nullopt when N is not a
// whole number from 1 up.
std::optional<int> TakeRounds(int& argc, char** argv) {
    constexpr std::string_view kFlag = "--rounds=";
    int rounds = kDefaultRounds;
    int kept = 0;
    for (int index = 0; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (index == 0 || !argument.starts_with(kFlag)) {
            argv[kept++] = argv[index];
            continue;
        }
        const std::string number(argument.substr(kFlag.size()));
        char* end = nullptr;
        const long value = std::strtol(number.c_str(), &end, 10);
        if (number.empty() || *end != '\0' || value < 1 || value > 1000) return std::nullopt;
        rounds = static_cast<int>(value);
    }
    argc = kept;
    return rounds;
}

// The console report, keeping each run's figures for the table at the end.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string& row = run.run_name.function_name;
            if (run.error_occurred || run.iterations == 0) {
                samples_.Add(row, std::nullopt);
                continue;
            }
            RunSamples::Values values;
            const double iterations = static_cast<double>(run.iterations);
            values["wall"] = run.real_accumulated_time / iterations;
            values["cpu"] = run.cpu_accumulated_time / iterations;
            for (const auto& [name, counter] : run.counters) values[name] = counter.value;
            samples_.Add(row, std::move(values));
        }
    }

    void PrintTable(int rounds) const {
        std::printf(
            "\nThe figures of this run with their goals (wall: elapsed seconds; cpu: CPU seconds "
            "of the benchmark's thread; a counter's name says its unit). The rows they read ran "
            "in %d round%s, each figure's next to its anchor's; a figure is the median of its "
            "samples (one a round and repetition; a ratio taken within each), its least and "
            "most in brackets:\n",
            rounds, rounds == 1 ? "" : "s");
        for (const BenchFigure& figure : Figures())
            std::fputs(FigureLines(figure, samples_).c_str(), stdout);
    }

private:
    RunSamples samples_;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    const std::optional<int> rounds = bench::TakeRounds(argc, argv);
    if (!rounds) {
        std::fprintf(stderr, "chargeforge_bench: --rounds= takes a whole number from 1 to 1000\n");
        return 1;
    }
    benchmark::AddCustomContext("cores", bench::AllowedCores());
    benchmark::AddCustomContext("rounds", std::to_string(*rounds));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RegisterRounds(*rounds);
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::SetCaptureHook([](engine::LogType type, std::string_view message) {
        if (type != engine::LogType::Log)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    });
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable(*rounds);
    benchmark::Shutdown();
    return 0;
}
