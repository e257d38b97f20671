// The closing table's arithmetic: medians and ranges of a figure's samples, ratios taken round
// by round, failed or missing runs, and the order of a round against the table's figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/FigureSummary.h"

namespace bench {
namespace {

// Pins down the numbers and the printed text of a benchmark summary. SpreadOf and PairedRatios are
// tried on bare sample lists; FigureLines is then run over three rounds that SetUp puts into
// `run`, setting medians, ranges and ratios against a BenchFigure's limits, and its text is
// compared down to the spaces. The samples of a row stand in round order, a failed run keeping its
// place as an empty value, since ratios pair by place. The closing test holds Figures and
// RoundOrder against each other.
TEST(FigureSummaryTest, TheSpreadIsTheMedianLeastAndMostOfTheSamplesThatHaveAValue) {
    struct Case {
        const char* name;
        Samples samples;
        double median, least, most;
        std::size_t counted;
    };
    // The even case sorts to 1, 2, 4, 10, so its median is (2 + 4) / 2 = 3; the failed-run case
    // keeps 7, 1 and 2, whose middle is 2.
    const std::vector<Case> cases = {
        {"one", {4.0}, 4.0, 4.0, 4.0, 1},
        {"odd, unsorted", {3.0, 1.0, 9.0, 2.0, 5.0}, 3.0, 1.0, 9.0, 5},
        {"even: between the middle two", {4.0, 1.0, 2.0, 10.0}, 3.0, 1.0, 10.0, 4},
        {"failed runs left out", {std::nullopt, 7.0, 1.0, std::nullopt, 2.0}, 2.0, 1.0, 7.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Spread> spread = SpreadOf(c.samples);
        ASSERT_TRUE(spread);
        EXPECT_DOUBLE_EQ(spread->median, c.median);
        EXPECT_DOUBLE_EQ(spread->least, c.least);
        EXPECT_DOUBLE_EQ(spread->most, c.most);
        EXPECT_EQ(spread->counted, c.counted);
        // Failed runs count here but not in `counted`: the last case has 5 samples and 3 values,
        // the difference that a printed "2 of 3 samples" tells.
        EXPECT_EQ(spread->samples, c.samples.size());
    }
    EXPECT_FALSE(SpreadOf({}));
    EXPECT_FALSE(SpreadOf({std::nullopt, std::nullopt}));
}

TEST(FigureSummaryTest, RatiosPairTheSamplesOfTheSameRound) {
    // A slow second round slows figure and anchor alike: its ratio is the same as the others'.
    EXPECT_EQ(PairedRatios({2.0, 20.0, 2.2}, {1.0, 10.0, 1.1}), (Samples{2.0, 2.0, 2.0}));
    // A round without either value, or with an anchor of 0, gives no ratio; nor do the samples
    // of one row beyond the other's.
    EXPECT_EQ(PairedRatios({std::nullopt, 3.0, 3.0, 4.0, 5.0}, {1.0, std::nullopt, 0.0, 2.0}),
              (Samples{std::nullopt, std::nullopt, std::nullopt, 2.0, std::nullopt}));
    EXPECT_EQ(PairedRatios({}, {1.0}), (Samples{std::nullopt}));
}

// Three rounds of a figure and its anchor; the anchor's second round failed.
class FigureLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const double figure[] = {30.0, 10.0, 12.0};
        const double anchor[] = {10.0, 0.0, 10.0};
        for (int round = 0; round < 3; ++round) {
            run.Add("Row/Figure", RunSamples::Values{{"cpu", figure[round]}, {"rate", 1000.0}});
            if (round == 1) {
                // The empty entry holds round 2's place; without it the anchor of round 3 would
                // pair with the figure's 10 instead of its 12.
                run.Add("Row/Anchor", std::nullopt);
            } else {
                run.Add("Row/Anchor", RunSamples::Values{{"cpu", anchor[round]}});
            }
        }
    }
    RunSamples run;
};

TEST_F(FigureLinesTest, ARatioIsJudgedByItsMedianAndShowsItsRangeAndSamples) {
    const BenchFigure figure =
        BenchFigure::Ratio("figure / anchor", "Row/Figure", "cpu", "Row/Anchor", 2.5, 1.0);
    // Rounds 1 and 3: 3x and 1.2x (round 2 failed); their median 2.1x meets 2.5x.
    EXPECT_EQ(FigureLines(figure, run),
              "  figure / anchor\n"
              "      Row/Figure cpu / Row/Anchor cpu\n"
              "      = 2.1x  (1.2x - 3x, 2 of 3 samples)   goal <= 2.5x met   beyond <= 1x not "
              "yet\n");
}

TEST_F(FigureLinesTest, AFixedAmountAndTheFiguresOwnGoalAreJudgedSampleBySample) {
    // Each sample is divided by the fixed 100: 0.3, 0.1 and 0.12, with the median 0.12. The least
    // sample would meet the goal of 0.11, but the median decides, so it is not yet met.
    const BenchFigure share =
        BenchFigure::RatioTo("share", "Row/Figure", "cpu", 100.0, "100 s", 0.11, 0.1);
    EXPECT_EQ(FigureLines(share, run),
              "  share\n"
              "      Row/Figure cpu / 100 s\n"
              "      = 0.12x  (0.1x - 0.3x, 3 samples)   goal <= 0.11x not yet   beyond <= 0.1x "
              "not yet\n");
    // AtLeast turns the comparison round, more being better, and the limit itself counts: a median
    // of 10 meets a goal of 10.
    const BenchFigure rate = BenchFigure::AtLeast("rate", "Row/Anchor", "cpu", 10.0, 20.0);
    EXPECT_EQ(FigureLines(rate, run),
              "  rate\n"
              "      Row/Anchor cpu\n"
              "      = 10.0  (10.0 - 10.0, 2 of 3 samples)   goal >= 10.0 met   beyond >= 20.0 "
              "not yet\n");
}

TEST_F(FigureLinesTest, ARowOrValueThatDidNotRunIsSaidSo) {
    const std::vector<BenchFigure> figures = {
        BenchFigure::Ratio("no anchor run", "Row/Figure", "cpu", "Row/Filtered", 2.0, 1.0),
        BenchFigure::Ratio("no figure run", "Row/Filtered", "cpu", "Row/Anchor", 2.0, 1.0),
        BenchFigure::Ratio("no such counter", "Row/Figure", "rate", "Row/Anchor", 2.0, 1.0),
        BenchFigure::AtLeast("no row", "Row/Filtered", "cpu", 1.0, 2.0),
    };
    for (const BenchFigure& figure : figures) {
        SCOPED_TRACE(figure.label);
        const std::string lines = FigureLines(figure, run);
        EXPECT_NE(lines.find("      not measured in this run\n"), std::string::npos) << lines;
        // Limits are printed with "<=" or ">=", so a text without '=' shows neither a value nor a
        // goal.
        EXPECT_EQ(lines.find('='), std::string::npos) << lines;
    }
    run.Add("Row/Alone", RunSamples::Values{{"cpu", 4.0}});
    EXPECT_NE(FigureLines(BenchFigure::AtLeast("once", "Row/Alone", "cpu", 1.0, 2.0), run)
                  .find("= 4.0  (1 sample)"),
              std::string::npos);
}

TEST(RoundOrderTest, EveryRowOfTheTableRunsOnceARoundNearItsAnchor) {
    const std::vector<std::string>& order = RoundOrder();
    // For a row that is not in the order, find gives the end and the place equals order.size(),
    // which the checks below turn into a failure.
    const auto place = [&](const std::string& row) {
        return std::find(order.begin(), order.end(), row) - order.begin();
    };
    for (const std::string& row : order)
        EXPECT_EQ(std::count(order.begin(), order.end(), row), 1) << row;
    ASSERT_FALSE(Figures().empty());
    for (const BenchFigure& figure : Figures()) {
        SCOPED_TRACE(figure.label);
        const auto measured = place(figure.measured);
        EXPECT_LT(measured, static_cast<long>(order.size())) << figure.measured;
        if (figure.anchor.empty()) continue;
        const auto anchor = place(figure.anchor);
        EXPECT_LT(anchor, static_cast<long>(order.size())) << figure.anchor;
        // At most one other row runs between a figure and its anchor, so a slow spell of the
        // machine tends to hit both and cancel in their ratio.
        EXPECT_LE(std::abs(measured - anchor), 2) << figure.measured << " and " << figure.anchor;
    }
}

}  // namespace
}  // namespace bench
