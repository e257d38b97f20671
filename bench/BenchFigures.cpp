/*
 * Collects the figures that CF_BENCH_FIGURE registers during static initialisation. The three
 * factories share Ratio and differ in which anchor they fill in, which decides how the goals are
 * read.
 */
#include "bench/BenchFigures.h"

namespace bench {

// Being local, the list is built on first use, so registrations from other source files work in
// whatever order they run.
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
    // The empty anchor name leaves the fixed amount to divide by.
    BenchFigure figure =
        Ratio(std::move(label), std::move(measured), std::move(what), "", goal, beyond);
    figure.fixedAnchor = amount;
    figure.fixedAnchorName = std::move(amountName);
    return figure;
}

BenchFigure BenchFigure::AtLeast(std::string label, std::string measured, std::string what,
                                 double goal, double beyond) {
    // With no anchor name and fixedAnchor still 0, the goals count as minimums.
    return Ratio(std::move(label), std::move(measured), std::move(what), "", goal, beyond);
}

bool AddFigure(BenchFigure figure) {
    Figures().push_back(std::move(figure));
    // Gives the macro a value to initialise its static bool with.
    return true;
}

}  // namespace bench
