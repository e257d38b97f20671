/*
 * Collects benchmark rows as static initialisers add them, then hands them to Google Benchmark in
 * repeated rounds. The rows wait in one shared list, and the order of a round is worked out once
 * and replayed, so a row has to be added before RegisterRounds is called if it is to run.
 */
#include "bench/BenchRounds.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchFigures.h"

namespace bench {
namespace {

struct TableRow {
    RowFunction function;
    std::string name;
    RowSettings settings;
};

// A local static is built on first use, so static initialisers in other files can add rows
// whatever order those files start in.
std::vector<TableRow>& TableRows() {
    static std::vector<TableRow> rows;
    return rows;
}

// The table's order first, then the rows it leaves out.
std::vector<const TableRow*> RoundOfRows() {
    std::vector<const TableRow*> round;
    for (const std::string& name : RoundOrder()) {
        const auto found = std::find_if(TableRows().begin(), TableRows().end(),
                                        [&](const TableRow& row) { return row.name == name; });
        if (found == TableRows().end()) {
            std::fprintf(stderr, "bench: the rounds name %s, which no row registers\n",
                         name.c_str());
            continue;
        }
        round.push_back(&*found);
    }
    for (const TableRow& row : TableRows()) {
        // Compared by address, not by name: when two rows share a listed name, the search above
        // takes the first and the second lands here.
        if (std::find(round.begin(), round.end(), &row) == round.end()) round.push_back(&row);
    }
    return round;
}

}  // namespace

bool AddTableRow(RowFunction function, std::string name, RowSettings settings) {
    TableRows().push_back({function, std::move(name), settings});
    return true;
}

void InMicroseconds(Row* row) {
    row->Unit(benchmark::kMicrosecond);
}

void OneRunInSeconds(Row* row) {
    row->Iterations(1)->Unit(benchmark::kSecond);
}

void OneTimedRunInSeconds(Row* row) {
    OneRunInSeconds(row->UseManualTime());
}

void RegisterRounds(int rounds) {
    const std::vector<const TableRow*> round = RoundOfRows();
    for (int time = 0; time < rounds; ++time) {
        for (const TableRow* row : round) {
            Row* registered = benchmark::RegisterBenchmark(row->name.c_str(), row->function);
            if (row->settings) row->settings(registered);
        }
    }
}

}  // namespace bench
