#pragma once
// The closing table's arithmetic (BenchFigures.h): the samples of every row of a run, kept in
// the order they ran, and a figure's lines worked out from them: the median of its samples,
// their least and most, and the verdicts of the median against the goals. A figure read
// against an anchor pairs the two rows' samples by their place (the first of one with the first
// of the other: the same round), so each ratio is of two runs made next to each other.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchFigures.h"

namespace bench {

using Samples = std::vector<std::optional<double>>;

// Every run of every row: a failed run stays a sample without values, so the rows' samples stay
// paired by their place.
class RunSamples {
public:
    using Values = std::map<std::string, double>;  // "wall", "cpu" and the counters

    void Add(const std::string& row, std::optional<Values> values);
    // `what` of each run of `row`: nullopt where the run failed or has no such value; empty
    // when the row did not run.
    Samples Of(const std::string& row, const std::string& what) const;

private:
    std::map<std::string, std::vector<std::optional<Values>>> rows_;
};

struct Spread {
    double median = 0.0;
    double least = 0.0;
    double most = 0.0;
    std::size_t counted = 0;  // the samples with a value
    std::size_t samples = 0;  // all of them
};

// The spread of the samples that have a value; nullopt when none has.
std::optional<Spread> SpreadOf(const Samples& samples);

// measured / anchor, place by place; nullopt where either has no value or the anchor is not
// above 0, and where one row has more samples than the other.
Samples PairedRatios(const Samples& measured, const Samples& anchors);

// The figure's lines of the table, each ending in a line break.
std::string FigureLines(const BenchFigure& figure, const RunSamples& run);

}  // namespace bench
