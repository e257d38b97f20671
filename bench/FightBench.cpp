// The fight benchmark: the game's own scene (Scenes/Game) in the bench process on the fight
// fixture (FightFixture.h). Frames are the benchmarks' 1/60 s. The figures:
//   Fight/HourHeadless        an hour of game time (216 000 frames) headless: game seconds per
//                             CPU second and per wall second, CPU microseconds per frame, heap
//                             allocations per game second, and the boards won
//   Fight/MinuteHeadless      one minute of that fight (3 600 frames) from ten seconds in, the
//                             same figures: a fixed stretch short enough for callgrind, whose
//                             instruction counts are steady on a loaded machine
//                             (valgrind --tool=callgrind --collect-atstart=no
//                              --toggle-collect='*FightingStretch*' chargeforge_bench
//                              --benchmark_filter=Fight/MinuteHeadless)
//   Fight/FrameHeadless       one frame of that fight, ten seconds in (weapons flying, enemies
//                             hit and dying), headless
//   Fight/FrameEngineShare    the same frame with its draw list built and no pixels: what the
//                             engine costs a drawn frame, beside the 1/60 s a frame may take
//                             (callgrind: --toggle-collect='*DrawnFrame*' and a short run,
//                              --benchmark_min_time=0.01; divide by its calls)
//   Fight/FrameOffscreen      the same frame drawn offscreen, beside a bare clear and present of
//                             the same size (Draw/Anchor_BareClearPresent)
//   Fight/FrameOffscreenUnderOfflineReward
//                             the same frame with the offline-reward popup still up, as the
//                             fixture's returning player sees it before the first tap
//   Fight/SaveAllAfterWin     one GameSaveMgr::SaveAll of the save after the first won board
//   Fight/Anchor_PresentationRun600
//                             the anchor of the executable's --screenshot run of 600 game s
//                             (ExecutableFightBench.cpp): the same run with presentation on and
//                             nothing drawn. The game has no option for such a run, so it is
//                             added up here, in child CPU seconds like the rows it anchors: the
//                             stage's 600 game s with presentation on, no backend and the
//                             executable's seed, the offline-reward popup left up as nobody taps
//                             the screenshot child's screen (its second and third frames, 2 of
//                             36 000, left out), plus the executable's own start and end (a
//                             --headless --frames 1 child of the same fixture). It leaves out the
//                             backends' input step, which the executable's rows pay. The stage's
//                             fight is checked against a headless child's over the same seconds:
//                             both must end on the same status line.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "bench/AllocationCount.h"
#include "bench/BenchEngine.h"
#include "bench/BenchRounds.h"
#include "bench/ExecutableFixture.h"
#include "bench/FightFixture.h"
#include "bench/Stopwatch.h"
#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventData.h"
#include "engine/ui/FrameDrawList.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/request/Interface.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/fight/loop/FightSettleEvents.h"
#include "game/screens/popups/FCanvas_TipsShow.h"
#include "game/shell/launch/GameStatus.h"

namespace {

constexpr int kHourOfFrames = 60 * 60 * 60;
constexpr int kStartFrames = 3;       // the launcher, the stage's set-up, its start
constexpr int kFightingFrames = 600;  // ten seconds: the first charges have fired
constexpr int kMinuteOfFrames = 60 * 60;

class WinCounter final : public IEventListener {
public:
    int wins = 0;
    void OnWin(Event_Game_MainLevelNextEvent& /*e*/) { ++wins; }
    void ListEventMethods(EventMethodList& methods) override { methods.Add<&WinCounter::OnWin>(); }
};

// The game's scene started on the fight fixture, fighting: headless, or with what only the
// picture needs (particles, trails, the damage texts' rise...) kept for a frame that is drawn.
class FightBenchStage {
public:
    enum class Picture { Skipped, Drawn };

    explicit FightBenchStage(Picture picture = Picture::Skipped) {
        engine::Application::SetHeadless(picture == Picture::Skipped);
        bench::WriteFightFixture(engine_.dataDir());
        engine::SceneManager::LoadScene("Game");
        for (int frame = 0; frame < kStartFrames; ++frame) engine_.Frame();
        EventInterface::RegistEventListener(&wins_);
    }
    ~FightBenchStage() {
        EventInterface::UnRegistEventListener(&wins_);
        engine::PlayerLoop::Reset();
        engine::Application::SetHeadless(true);
        GameSaveMgr::ReleaseInstance();
        engine::PlayerPrefs::Close();
        Interface::Clear();
    }
    FightBenchStage(const FightBenchStage&) = delete;
    FightBenchStage& operator=(const FightBenchStage&) = delete;

    void Frame() { engine_.Frame(); }
    int wins() const { return wins_.wins; }

private:
    bench::BenchEngine engine_;
    WinCounter wins_;
};

// The fixture's player is a returning one, so the game opens with the offline-reward popup over
// the fight; a player closes it with one tap on its button. The drawn rows measure the fight as
// it is watched after that tap, except the one that keeps the popup.
// False when there was no popup to close.
bool CloseOfflineRewardPopup() {
    if (!FCanvas_TipsShow::InstanceIsActive()) return false;
    for (engine::Button* button :
         FCanvas_TipsShow::Instance()->GetComponentsInChildren<engine::Button>()) {
        for (const engine::PersistentCall& call : button->boundCalls()) {
            if (call.method != "Hide") continue;
            engine::PointerEventData tap;
            button->OnPointerClick(&tap);
            return true;
        }
    }
    return false;
}

// The figures of `frames` frames of the stage, each a counter whose name says its unit.
struct StretchFigures {
    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
    std::uint64_t allocations = 0;
    int frames = 0;

    void Report(benchmark::State& state) const {
        const double gameSeconds = frames * bench::BenchEngine::kFrame;
        state.counters["game_s_per_cpu_s"] = gameSeconds / cpuSeconds;
        state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
        state.counters["cpu_us_per_frame"] = cpuSeconds * 1e6 / frames;
        state.counters["allocs_per_game_s"] = static_cast<double>(allocations) / gameSeconds;
    }
};

// Out of line and named, so that callgrind can collect exactly this stretch.
[[gnu::noinline]] StretchFigures FightingStretch(FightBenchStage& stage, int frames) {
    const bench::Stopwatch stopwatch;
    const std::uint64_t allocationsBefore = bench::AllocationCount();
    for (int frame = 0; frame < frames; ++frame) stage.Frame();
    StretchFigures figures;
    figures.cpuSeconds = stopwatch.cpuSeconds();
    figures.wallSeconds = stopwatch.wallSeconds();
    figures.allocations = bench::AllocationCount() - allocationsBefore;
    figures.frames = frames;
    return figures;
}

void HourHeadless(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<FightBenchStage>();
        state.ResumeTiming();
        const StretchFigures figures = FightingStretch(*stage, kHourOfFrames - kStartFrames);
        state.PauseTiming();
        figures.Report(state);
        state.counters["boards_won"] = stage->wins();
        stage.reset();
        state.ResumeTiming();
    }
}
CF_BENCH_TABLE_ROW(HourHeadless, "Fight/HourHeadless", bench::OneRunInSeconds);

void MinuteHeadless(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<FightBenchStage>();
        for (int frame = 0; frame < kFightingFrames; ++frame) stage->Frame();
        state.ResumeTiming();
        const StretchFigures figures = FightingStretch(*stage, kMinuteOfFrames);
        state.PauseTiming();
        figures.Report(state);
        stage.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(MinuteHeadless)
    ->Name("Fight/MinuteHeadless")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void FrameHeadless(benchmark::State& state) {
    FightBenchStage stage;
    for (int frame = 0; frame < kFightingFrames; ++frame) stage.Frame();
    for (auto _ : state) stage.Frame();
}
BENCHMARK(FrameHeadless)->Name("Fight/FrameHeadless")->Unit(benchmark::kMicrosecond);

// Out of line and named, so that callgrind can collect the measured frames alone.
[[gnu::noinline]] void DrawnFrame(FightBenchStage& stage) {
    stage.Frame();
}

void FrameEngineShare(benchmark::State& state) {
    FightBenchStage stage(FightBenchStage::Picture::Drawn);
    if (!CloseOfflineRewardPopup()) {
        state.SkipWithError("no offline-reward popup to close");
        return;
    }
    engine::Screen::SetSize(engine::kDesignWidth, engine::kDesignHeight, 96.0f);
    engine::PlayerLoop::SetHooks({{}, [] { benchmark::DoNotOptimize(engine::BuildDrawList()); }});
    for (int frame = 0; frame < kFightingFrames; ++frame) stage.Frame();
    for (auto _ : state) DrawnFrame(stage);
}
CF_BENCH_TABLE_ROW(FrameEngineShare, "Fight/FrameEngineShare", bench::InMicroseconds);

enum class OfflineRewardPopup { Closed, Up };

void DrawnOffscreen(benchmark::State& state, OfflineRewardPopup popup) {
    std::unique_ptr<engine::Backend> backend = engine::CreateOffscreenBackend();
    if (!backend) {
        state.SkipWithError("no offscreen backend");
        return;
    }
    FightBenchStage stage(FightBenchStage::Picture::Drawn);
    if (!FCanvas_TipsShow::InstanceIsActive()) {
        state.SkipWithError("no offline-reward popup over the fight");
        return;
    }
    if (popup == OfflineRewardPopup::Closed) CloseOfflineRewardPopup();
    engine::PlayerLoop::SetHooks({{}, [&] { backend->Render(); }});
    for (int frame = 0; frame < kFightingFrames; ++frame) stage.Frame();
    for (auto _ : state) DrawnFrame(stage);
}

void FrameOffscreen(benchmark::State& state) {
    DrawnOffscreen(state, OfflineRewardPopup::Closed);
}
CF_BENCH_TABLE_ROW(FrameOffscreen, "Fight/FrameOffscreen", bench::InMicroseconds);

void FrameOffscreenUnderOfflineReward(benchmark::State& state) {
    DrawnOffscreen(state, OfflineRewardPopup::Up);
}
CF_BENCH_TABLE_ROW(FrameOffscreenUnderOfflineReward, "Fight/FrameOffscreenUnderOfflineReward",
                   bench::InMicroseconds);

void SaveAllAfterWin(benchmark::State& state) {
    FightBenchStage stage;
    for (int frame = 0; frame < kHourOfFrames && stage.wins() == 0; ++frame) stage.Frame();
    if (stage.wins() == 0) {
        state.SkipWithError("no board was won within an hour");
        return;
    }
    for (auto _ : state) GameSaveMgr::Instance().SaveAll();
}
BENCHMARK(SaveAllAfterWin)->Name("Fight/SaveAllAfterWin")->Unit(benchmark::kMillisecond);

// The executable's side of the presentation run's anchor.
struct ExecutableEnds {
    double startAndEndCpuSeconds = 0.0;  // a run of one frame
    double startAndEndWallSeconds = 0.0;
    std::string statusAfterTenMinutes;  // the last status line of a headless run of 600 s
};

constexpr std::uint32_t kExecutableSeed = 1;  // ExecutableFixture's --seed
constexpr double kTenMinutesOfGame = 600.0;

std::optional<ExecutableEnds> RunExecutableEnds() {
    bench::ExecutableFixture fixture;
    const bench::ChildRun frame = fixture.Run({"--headless", "--frames", "1"});
    const bench::ChildRun tenMinutes =
        fixture.Run({"--headless", "--seconds", "600"}, {.keepOutput = true});
    if (!frame.ok || !tenMinutes.ok) return std::nullopt;
    std::string output = tenMinutes.output;
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return ExecutableEnds{frame.cpuSeconds, frame.wallSeconds,
                          output.substr(output.find_last_of('\n') + 1)};
}

// The line the executable prints at the end of a headless run (app/GameRun.cpp).
std::string StatusLine() {
    char head[64];
    std::snprintf(head, sizeof head, "chargeforge: frame %d, %.1f s", engine::Time::frameCount(),
                  engine::Time::timeAsDouble());
    const std::string game = GameStatus::Line();
    return game.empty() ? head : std::string(head) + ", " + game;
}

// Frames until the game's clock reads `gameSeconds`, as the executable's --seconds ends its run.
// Out of line and named, so that callgrind can collect exactly these frames
// (--collect-atstart=no --toggle-collect='*FramesUntil*').
[[gnu::noinline]] void FramesUntil(FightBenchStage& stage, double gameSeconds) {
    while (engine::Time::timeAsDouble() < gameSeconds) stage.Frame();
}

void PresentationRun600(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<ExecutableEnds> ends = RunExecutableEnds();
        if (!ends) {
            state.SkipWithError("the game did not run to its end");
            return;
        }
        engine::Random::InitState(kExecutableSeed);
        engine::PresentationRandom::InitState(kExecutableSeed);
        FightBenchStage stage(FightBenchStage::Picture::Drawn);
        if (!FCanvas_TipsShow::InstanceIsActive()) {
            state.SkipWithError("no offline-reward popup over the fight");
            return;
        }
        const bench::Stopwatch stopwatch;
        FramesUntil(stage, kTenMinutesOfGame);
        const double cpuSeconds = stopwatch.cpuSeconds();
        const double wallSeconds = stopwatch.wallSeconds();
        if (StatusLine() != ends->statusAfterTenMinutes) {
            const std::string error = "the stage fought otherwise than the executable: \"" +
                                      StatusLine() + "\" against \"" + ends->statusAfterTenMinutes +
                                      "\"";
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(ends->startAndEndWallSeconds + wallSeconds);
        state.counters["child_cpu_s"] = ends->startAndEndCpuSeconds + cpuSeconds;
    }
}
CF_BENCH_TABLE_ROW(PresentationRun600, "Fight/Anchor_PresentationRun600",
                   bench::OneTimedRunInSeconds);

}  // namespace
