/*
 * Turns recorded benchmark runs into the printed lines of a figure. FigureLines looks up the
 * measured row's samples, divides them by an anchor's unless the figure is judged on its own
 * value, reduces them to a spread and prints the median with its verdicts. A missing value stays
 * an empty place, not a zero, until SpreadOf drops it, after the pairing is done.
 */
#include "bench/FigureSummary.h"

#include <algorithm>
#include <cstdio>

namespace bench {

void RunSamples::Add(const std::string& row, std::optional<Values> values) {
    rows_[row].push_back(std::move(values));
}

Samples RunSamples::Of(const std::string& row, const std::string& what) const {
    Samples samples;
    const auto found = rows_.find(row);
    if (found == rows_.end()) return samples;
    for (const std::optional<Values>& values : found->second) {
        std::optional<double> sample;
        if (values) {
            const auto value = values->find(what);
            if (value != values->end()) sample = value->second;
        }
        // Pushed even when empty: skipping a failed run would shift the later samples and pair
        // them with another round's anchors.
        samples.push_back(sample);
    }
    return samples;
}

std::optional<Spread> SpreadOf(const Samples& samples) {
    std::vector<double> values;
    for (const std::optional<double>& sample : samples) {
        if (sample) values.push_back(*sample);
    }
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    Spread spread;
    // The middle value of an odd count, else the mean of the two around the middle: 1, 2, 4, 8
    // give (2 + 4) / 2 = 3.
    spread.median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    spread.least = values.front();
    spread.most = values.back();
    spread.counted = values.size();
    spread.samples = samples.size();
    return spread;
}

Samples PairedRatios(const Samples& measured, const Samples& anchors) {
    // As long as the longer row and empty at first: 3 measured runs against 5 anchors leave two
    // empty places, so at most 3 of 5 samples count.
    Samples ratios(std::max(measured.size(), anchors.size()));
    for (std::size_t place = 0; place < std::min(measured.size(), anchors.size()); ++place) {
        if (measured[place] && anchors[place] && *anchors[place] > 0.0)
            ratios[place] = *measured[place] / *anchors[place];
    }
    return ratios;
}

namespace {

const char* Verdict(bool met) {
    return met ? "met" : "not yet";
}

std::string Printed(const char* format, auto... values) {
    char text[512];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// "(1.79x - 1.97x, 5 samples)", "(1 sample)", "(4 of 5 samples)"...
std::string SpreadText(const Spread& spread, const char* format) {
    std::string text = "(";
    if (spread.counted > 1) {
        text += Printed(format, spread.least) + " - " + Printed(format, spread.most) + ", ";
    }
    if (spread.counted != spread.samples) text += Printed("%zu of ", spread.counted);
    text += Printed("%zu sample%s)", spread.samples, spread.samples == 1 ? "" : "s");
    return text;
}

}  // namespace

std::string FigureLines(const BenchFigure& figure, const RunSamples& run) {
    std::string lines = "  " + figure.label + "\n";
    const Samples measured = run.Of(figure.measured, figure.what);
    // With neither an anchor row nor a fixed anchor above 0, the raw value is judged and more is
    // better; for a ratio, less is better.
    const bool ownGoal = figure.anchor.empty() && figure.fixedAnchor <= 0.0;
    if (ownGoal) {
        lines += "      " + figure.measured + " " + figure.what + "\n";
        const std::optional<Spread> spread = SpreadOf(measured);
        if (!spread) return lines + "      not measured in this run\n";
        return lines + Printed("      = %.1f  ", spread->median) + SpreadText(*spread, "%.1f") +
               Printed("   goal >= %.1f %s   beyond >= %.1f %s\n", figure.goal,
                       Verdict(spread->median >= figure.goal), figure.beyond,
                       Verdict(spread->median >= figure.beyond));
    }
    Samples anchors;
    std::string anchorName = figure.fixedAnchorName;
    if (figure.anchor.empty()) {
        // One copy of the constant per run lets the same pairing serve: 3 and 4 against a fixed 2
        // give 1.5 and 2.
        anchors.assign(measured.size(), figure.fixedAnchor);
    } else {
        anchors = run.Of(figure.anchor, figure.what);
        anchorName = figure.anchor + " " + figure.what;
    }
    lines += "      " + figure.measured + " " + figure.what + " / " + anchorName + "\n";
    const std::optional<Spread> spread = SpreadOf(PairedRatios(measured, anchors));
    if (!spread) return lines + "      not measured in this run\n";
    // A median ratio of 1.8 with a goal of 2 and a beyond of 1.5 reads "met", then "not yet".
    return lines + Printed("      = %.3gx  ", spread->median) + SpreadText(*spread, "%.3gx") +
           Printed("   goal <= %.3gx %s   beyond <= %.3gx %s\n", figure.goal,
                   Verdict(spread->median <= figure.goal), figure.beyond,
                   Verdict(spread->median <= figure.beyond));
}

}  // namespace bench
