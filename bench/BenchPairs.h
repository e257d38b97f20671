#pragma once
// Each figure beside its anchor: a benchmark names the benchmark it is judged against (measured
// in the same run, on the same machine), the figure compared (the real time per iteration, or a
// counter) and the goal for their ratio. After the run, BenchMain prints one line per pair:
//
//   Save/SaveAll  /  Save/Anchor_SafeWrite   real time   1.12x  (goal <= 1.30x)  met
//
// A pair whose two halves did not both run (a --benchmark_filter) is left out.
//
//   CF_BENCH_PAIR("Draw/SampleFrame", "Draw/Anchor_BareClearPresent", "", 2.0);

#include <string>
#include <vector>

namespace bench {

struct BenchPair {
    std::string measured;
    std::string anchor;
    std::string counter;  // empty: the real time per iteration
    double goal;          // the ratio measured / anchor should be at most this
};

std::vector<BenchPair>& Pairs();
bool AddPair(BenchPair pair);

}  // namespace bench

#define CF_BENCH_PAIR_CAT2(a, b) a##b
#define CF_BENCH_PAIR_CAT(a, b) CF_BENCH_PAIR_CAT2(a, b)
#define CF_BENCH_PAIR(measured, anchor, counter, goal)                             \
    [[maybe_unused]] static const bool CF_BENCH_PAIR_CAT(cfBenchPair_, __LINE__) = \
        ::bench::AddPair({measured, anchor, counter, goal})
