// The benchmark executable's entry: Google Benchmark's console report, then the closing table of
// every figure with its goals (BenchFigures.h). The run's context names the cores the process
// may run on (scripts/bench pins it). The engine's plain log lines (a save's "loading" line,
// thousands of times) are dropped; its warnings and errors still reach stderr.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/BenchFigures.h"
#include "engine/log/Debug.h"

namespace bench {

std::vector<BenchFigure>& Figures() {
    static std::vector<BenchFigure> figures;
    return figures;
}

BenchFigure BenchFigure::Ratio(std::string label, std::string measured, std::string what,
                               std::string anchor, double goal, double beyond) {
    BenchFigure figure;
    figure.label = std::move(label);
    figure.measured = std::move(measured);
    figure.what = std::move(what);
    figure.anchor = std::move(anchor);
    figure.goal = goal;
    figure.beyond = beyond;
    return figure;
}

BenchFigure BenchFigure::RatioTo(std::string label, std::string measured, std::string what,
                                 double amount, std::string amountName, double goal,
                                 double beyond) {
    BenchFigure figure =
        Ratio(std::move(label), std::move(measured), std::move(what), "", goal, beyond);
    figure.fixedAnchor = amount;
    figure.fixedAnchorName = std::move(amountName);
    return figure;
}

BenchFigure BenchFigure::AtLeast(std::string label, std::string measured, std::string what,
                                 double goal, double beyond) {
    return Ratio(std::move(label), std::move(measured), std::move(what), "", goal, beyond);
}

bool AddFigure(BenchFigure figure) {
    Figures().push_back(std::move(figure));
    return true;
}

namespace {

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

// The console report, keeping each run's figures for the table at the end.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            Values& values = values_[run.run_name.function_name];
            const double iterations = static_cast<double>(run.iterations);
            values["wall"] = run.real_accumulated_time / iterations;
            values["cpu"] = run.cpu_accumulated_time / iterations;
            for (const auto& [name, counter] : run.counters) values[name] = counter.value;
        }
    }

    void PrintTable() const {
        std::printf(
            "\nThe figures of this run with their goals (wall: elapsed seconds; cpu: CPU seconds "
            "of the benchmark's thread; a counter's name says its unit):\n");
        for (const BenchFigure& figure : Figures()) PrintFigure(figure);
    }

private:
    using Values = std::map<std::string, double>;

    const double* Value(const std::string& benchmark, const std::string& what) const {
        const auto found = values_.find(benchmark);
        if (found == values_.end()) return nullptr;
        const auto value = found->second.find(what);
        return value == found->second.end() ? nullptr : &value->second;
    }

    static const char* Verdict(bool met) { return met ? "met" : "not yet"; }

    void PrintFigure(const BenchFigure& figure) const {
        std::printf("  %s\n", figure.label.c_str());
        const double* measured = Value(figure.measured, figure.what);
        const bool ownGoal = figure.anchor.empty() && figure.fixedAnchor <= 0.0;
        if (ownGoal) {
            std::printf("      %s %s\n", figure.measured.c_str(), figure.what.c_str());
            if (!measured) {
                std::printf("      not measured in this run\n");
                return;
            }
            std::printf("      = %.1f   goal >= %.1f %s   beyond >= %.1f %s\n", *measured,
                        figure.goal, Verdict(*measured >= figure.goal), figure.beyond,
                        Verdict(*measured >= figure.beyond));
            return;
        }
        const double* anchor =
            figure.anchor.empty() ? &figure.fixedAnchor : Value(figure.anchor, figure.what);
        const std::string anchorName =
            figure.anchor.empty() ? figure.fixedAnchorName : figure.anchor + " " + figure.what;
        std::printf("      %s %s / %s\n", figure.measured.c_str(), figure.what.c_str(),
                    anchorName.c_str());
        if (!measured || !anchor || *anchor <= 0.0) {
            std::printf("      not measured in this run\n");
            return;
        }
        const double ratio = *measured / *anchor;
        std::printf("      = %.3gx   goal <= %.3gx %s   beyond <= %.3gx %s\n", ratio, figure.goal,
                    Verdict(ratio <= figure.goal), figure.beyond, Verdict(ratio <= figure.beyond));
    }

    std::map<std::string, Values> values_;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::AddCustomContext("cores", bench::AllowedCores());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::SetCaptureHook([](engine::LogType type, std::string_view message) {
        if (type != engine::LogType::Log)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    });
    bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
