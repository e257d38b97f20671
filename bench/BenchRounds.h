#pragma once
// The rows the closing table reads (BenchFigures.h) run in rounds: each round runs every such
// row once, in the order BenchTable.cpp gives (each figure next to its anchor), so a slow minute
// of a loaded machine falls on a figure and its anchor alike, and the table sums up each
// figure's samples, one a round, by their median. A row file registers such a row here instead
// of with BENCHMARK; the settings are the ones BENCHMARK's chain would give it:
//
//   CF_BENCH_TABLE_ROW(SaveAll, "Save/SaveAll", [](bench::Row* row) { row->UseRealTime(); });
//   CF_BENCH_TABLE_ROW(HourHeadless, "Fight/HourHeadless", bench::OneRunInSeconds);
//
// The rows of no figure keep BENCHMARK and run once, before the rounds. A --benchmark_filter
// picks among the rounds' rows as among any others.

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

using Row = benchmark::internal::Benchmark;
using RowFunction = void (*)(benchmark::State&);
using RowSettings = void (*)(Row*);

bool AddTableRow(RowFunction function, std::string name, RowSettings settings = nullptr);

// Settings several rows share.
void InMicroseconds(Row* row);        // as many iterations as it takes, shown in microseconds
void OneRunInSeconds(Row* row);       // one iteration, in seconds
void OneTimedRunInSeconds(Row* row);  // the same, its time set by hand

// Registers every table row `rounds` times, round after round, each round in the table's order
// (rows it does not name last, in the order they were added). A name of that order that no
// row was added under is reported on stderr.
void RegisterRounds(int rounds);

}  // namespace bench

#define CF_BENCH_ROW_CAT2(a, b) a##b
#define CF_BENCH_ROW_CAT(a, b) CF_BENCH_ROW_CAT2(a, b)
#define CF_BENCH_TABLE_ROW(function, ...)                                             \
    [[maybe_unused]] static const bool CF_BENCH_ROW_CAT(cfBenchTableRow_, __LINE__) = \
        ::bench::AddTableRow(function, __VA_ARGS__)
