// The benchmark executable's entry: Google Benchmark's console report, then the table of each
// figure beside its anchor (BenchPairs.h). The engine's plain log lines (a save's "loading"
// line, thousands of times) are dropped; its warnings and errors still reach stderr.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "bench/BenchPairs.h"
#include "engine/log/Debug.h"

namespace bench {

std::vector<BenchPair>& Pairs() {
    static std::vector<BenchPair> pairs;
    return pairs;
}

bool AddPair(BenchPair pair) {
    Pairs().push_back(std::move(pair));
    return true;
}

namespace {

// The console report, keeping each run's figures for the table at the end.
class PairReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            Figures& figures = figures_[run.run_name.function_name];
            figures.realSeconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [name, counter] : run.counters) figures.counters[name] = counter.value;
        }
    }

    void PrintPairs() const {
        bool header = false;
        for (const BenchPair& pair : Pairs()) {
            const double* measured = Figure(pair.measured, pair.counter);
            const double* anchor = Figure(pair.anchor, pair.counter);
            if (!measured || !anchor || *anchor <= 0.0) continue;
            if (!header) {
                std::printf("\nEach figure beside its anchor, measured in this run:\n");
                header = true;
            }
            const double ratio = *measured / *anchor;
            std::printf("  %-34s / %-38s %-10s %7.2fx  (goal <= %.2fx)  %s\n",
                        pair.measured.c_str(), pair.anchor.c_str(),
                        pair.counter.empty() ? "real time" : pair.counter.c_str(), ratio, pair.goal,
                        ratio <= pair.goal ? "met" : "NOT MET");
        }
    }

private:
    struct Figures {
        double realSeconds = 0.0;
        std::map<std::string, double> counters;
    };

    const double* Figure(const std::string& benchmark, const std::string& counter) const {
        const auto found = figures_.find(benchmark);
        if (found == figures_.end()) return nullptr;
        if (counter.empty()) return &found->second.realSeconds;
        const auto value = found->second.counters.find(counter);
        return value == found->second.counters.end() ? nullptr : &value->second;
    }

    std::map<std::string, Figures> figures_;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::SetCaptureHook([](engine::LogType type, std::string_view message) {
        if (type != engine::LogType::Log)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    });
    bench::PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintPairs();
    benchmark::Shutdown();
    return 0;
}
