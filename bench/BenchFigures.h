#pragma once
// The closing table: every figure the benchmarks are judged by, with its goal and the goal
// beyond it. A figure is read from one benchmark of the run: its wall time per iteration
// ("wall": elapsed seconds, or the time a benchmark set by hand), its CPU time per iteration
// ("cpu": CPU seconds of the benchmark's own thread) or one of its counters (by name, whose
// name says its unit). It is judged
//   - against an anchor benchmark measured in the same run, read the same way: the ratio,
//   - against a fixed amount in the figure's unit (the 1/60 s of a frame): the ratio, or
//   - on its own, when the goals are the least it must reach (game seconds per CPU second).
// The rows a figure reads run once a round (BenchRounds.h), each next to its anchor, so a
// figure has one sample a round (and repetition): a ratio is taken within each sample, and the
// table gives the median of the samples, judged against the goals, with their least and most.
// After the run, BenchMain prints two lines per figure, for example:
//
//   start-up to the first present / bare SDL + SDL_ttf
//       Start/GameFirstPresent wall / Start/Anchor_BareSdlTtfFirstPresent wall
//       = 1.85x  (1.79x - 1.97x, 7 samples)   goal <= 2x met   beyond <= 1.3x not yet
//
// A figure whose benchmarks did not run (a --benchmark_filter) says so.
//
//   CF_BENCH_FIGURE(bench::BenchFigure::Ratio("offscreen fight frame / bare clear + present",
//                   "Fight/FrameOffscreen", "cpu", "Draw/Anchor_BareClearPresent", 10.0, 2.0));

#include <string>
#include <vector>

namespace bench {

struct BenchFigure {
    std::string label;            // what the figure is, in words
    std::string measured;         // the benchmark it is read from
    std::string what = "cpu";     // "wall", "cpu" or a counter's name
    std::string anchor;           // the anchor benchmark, read the same way; or empty
    double fixedAnchor = 0.0;     // without an anchor benchmark: this amount, when above 0
    std::string fixedAnchorName;  // how the table names the fixed amount
    // Without any anchor the goals are the least the figure must reach; else the most the
    // ratio may be.
    double goal = 0.0;
    double beyond = 0.0;

    // measured / anchor <= goal (and <= beyond, later), both read as `what`.
    static BenchFigure Ratio(std::string label, std::string measured, std::string what,
                             std::string anchor, double goal, double beyond);
    // measured / amount <= goal, the amount in the figure's unit.
    static BenchFigure RatioTo(std::string label, std::string measured, std::string what,
                               double amount, std::string amountName, double goal, double beyond);
    // measured >= goal.
    static BenchFigure AtLeast(std::string label, std::string measured, std::string what,
                               double goal, double beyond);
};

std::vector<BenchFigure>& Figures();
bool AddFigure(BenchFigure figure);

// The rows of one round, in the order they run (BenchTable.cpp): every row a figure reads, each
// figure's next to or one short row from its anchor's.
const std::vector<std::string>& RoundOrder();

}  // namespace bench

#define CF_BENCH_FIGURE_CAT2(a, b) a##b
#define CF_BENCH_FIGURE_CAT(a, b) CF_BENCH_FIGURE_CAT2(a, b)
#define CF_BENCH_FIGURE(...)                                                           \
    [[maybe_unused]] static const bool CF_BENCH_FIGURE_CAT(cfBenchFigure_, __LINE__) = \
        ::bench::AddFigure(__VA_ARGS__)
