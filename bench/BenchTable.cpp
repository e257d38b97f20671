// The closing table (BenchFigures.h): every figure the benchmarks are judged by, in one place,
// with its goal and the goal beyond it, in the order of the performance work's table; the
// figures of the benchmarks that have no goal of their own there come last. Then the order of
// the rows in a round.

#include "bench/BenchFigures.h"

namespace {

CF_BENCH_FIGURE(
    bench::BenchFigure::AtLeast("headless fight, bench fixture, game s per CPU s (in the bench)",
                                "Fight/HourHeadless", "game_s_per_cpu_s", 1500.0, 5000.0));
CF_BENCH_FIGURE(
    bench::BenchFigure::AtLeast("headless fight, bench fixture, game s per CPU s (the executable)",
                                "Fight/HourExecutable", "game_s_per_cpu_s", 1500.0, 5000.0));
CF_BENCH_FIGURE(bench::BenchFigure::Ratio("executable's frame / bench frame",
                                          "Fight/HourExecutable", "cpu_us_per_frame",
                                          "Fight/HourHeadless", 1.2, 1.0));
CF_BENCH_FIGURE(bench::BenchFigure::RatioTo(
    "engine CPU per drawn fight frame (logic + draw list) / the 1/60 s frame",
    "Fight/FrameEngineShare", "cpu", 1.0 / 60.0, "1/60 s", 0.03, 0.01));
CF_BENCH_FIGURE(bench::BenchFigure::Ratio("offscreen fight frame / bare clear + present",
                                          "Fight/FrameOffscreen", "cpu",
                                          "Draw/Anchor_BareClearPresent", 10.0, 2.0));
CF_BENCH_FIGURE(bench::BenchFigure::Ratio(
    "--screenshot run of 600 game s / headless run of the same with presentation on",
    "Fight/ScreenshotRun600", "child_cpu_s", "Fight/Anchor_PresentationRun600", 1.3, 1.0));
// Stricter: the plain headless run skips the presentation the screenshot run pays every frame.
CF_BENCH_FIGURE(bench::BenchFigure::Ratio(
    "--screenshot run of 600 game s / headless run of the same", "Fight/ScreenshotRun600",
    "child_cpu_s", "Fight/Anchor_HeadlessRun600", 1.3, 1.0));
CF_BENCH_FIGURE(bench::BenchFigure::Ratio("Instantiate 50 objects / same tree in code",
                                          "Instantiate/Template50", "cpu",
                                          "Instantiate/Anchor_SameTreeInCode", 1.5, 1.0));
CF_BENCH_FIGURE(bench::BenchFigure::Ratio("start-up to first present / bare SDL + SDL_ttf",
                                          "Start/GameFirstPresent", "wall",
                                          "Start/Anchor_BareSdlTtfFirstPresent", 2.0, 1.3));
CF_BENCH_FIGURE(bench::BenchFigure::Ratio("peak memory, game scene / bare program",
                                          "Memory/GameSceneFight", "peak_KiB",
                                          "Start/Anchor_BareSdlTtfFirstPresent", 2.0, 1.3));
// Like with like for the sound library the game keeps: the bare program opening the device too.
CF_BENCH_FIGURE(bench::BenchFigure::Ratio("peak memory, game scene / bare program with sound",
                                          "Memory/GameSceneFight", "peak_KiB",
                                          "Memory/Anchor_BareSdlTtfMixer", 2.0, 1.3));
// The save waits for the disk: its wall time is the figure.
CF_BENCH_FIGURE(bench::BenchFigure::Ratio("save / a crash-safe write of the same bytes",
                                          "Save/SaveAll", "wall", "Save/Anchor_SafeWriteSameBytes",
                                          1.0, 1.0));
CF_BENCH_FIGURE(bench::BenchFigure::Ratio("JSON writer / nlohmann dump(4)", "Json/Writer", "cpu",
                                          "Json/Anchor_NlohmannDump4", 1.0, 1.0));
CF_BENCH_FIGURE(bench::BenchFigure::Ratio("offscreen Sample frame / bare clear + present",
                                          "Draw/SampleFrame", "cpu", "Draw/Anchor_BareClearPresent",
                                          2.0, 2.0));
CF_BENCH_FIGURE(bench::BenchFigure::Ratio(
    "offscreen fight frame under the offline-reward popup / bare clear + present",
    "Fight/FrameOffscreenUnderOfflineReward", "cpu", "Draw/Anchor_BareClearPresent", 10.0, 2.0));
CF_BENCH_FIGURE(bench::BenchFigure::Ratio(
    "executable's frame with the mouse over the fight / bench frame", "Fight/HourExecutablePointer",
    "cpu_us_per_frame", "Fight/HourHeadless", 1.2, 1.0));

}  // namespace

const std::vector<std::string>& bench::RoundOrder() {
    // A figure's rows are next to each other, or one short row apart, so that both meet the
    // machine in the same state.
    static const std::vector<std::string> order = {
        "Fight/HourExecutable",
        "Fight/HourHeadless",
        "Fight/HourExecutablePointer",
        "Fight/FrameEngineShare",
        "Fight/FrameOffscreen",
        "Draw/Anchor_BareClearPresent",
        "Draw/SampleFrame",
        "Fight/FrameOffscreenUnderOfflineReward",
        "Fight/Anchor_PresentationRun600",
        "Fight/ScreenshotRun600",
        "Fight/Anchor_HeadlessRun600",
        "Instantiate/Template50",
        "Instantiate/Anchor_SameTreeInCode",
        "Start/GameFirstPresent",
        "Start/Anchor_BareSdlTtfFirstPresent",
        "Memory/GameSceneFight",
        "Memory/Anchor_BareSdlTtfMixer",
        "Save/SaveAll",
        "Save/Anchor_SafeWriteSameBytes",
        "Json/Writer",
        "Json/Anchor_NlohmannDump4",
    };
    return order;
}
