// An hour of game time of the game itself, headless: the game's scene started on a save that
// places the starting weapon on page 0 of the first machine (tests/fixtures/game_shell/
// PlacedWeaponSave.json), then 216 000 frames of 1/60 s. The figures: game seconds simulated per
// CPU second and per wall second, and the boards won (every win on the farthest level raises the
// fight's level event).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/BenchEngine.h"
#include "bench/Stopwatch.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/request/Interface.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/fight/loop/FightSettleEvents.h"

namespace {

constexpr int kHourOfFrames = 60 * 60 * 60;
constexpr int kStartFrames = 3;  // the launcher, the stage's set-up, its start

std::string FixtureSave() {
    const std::filesystem::path file = std::filesystem::path(CF_SOURCE_ASSETS_DIR).parent_path() /
                                       "tests" / "fixtures" / "game_shell" /
                                       "PlacedWeaponSave.json";
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WinCounter final : public IEventListener {
public:
    int wins = 0;
    void OnWin(Event_Game_MainLevelNextEvent& /*e*/) { ++wins; }
    void ListEventMethods(EventMethodList& methods) override { methods.Add<&WinCounter::OnWin>(); }
};

void GameHour(benchmark::State& state) {
    const std::string save = FixtureSave();
    for (auto _ : state) {
        state.PauseTiming();
        bench::BenchEngine engine;
        Interface::Clear();
        GameTool_DropOut::Reset();
        GameSaveMgr::ReleaseInstance();
        engine::PlayerPrefs::Open(engine.dataDir() / "prefs.sqlite");
        engine::PlayerPrefs::SetString(GameSC_GameSave::kSaveName, save);
        engine::SceneManager::LoadScene("Game");
        for (int frame = 0; frame < kStartFrames; ++frame) engine.Frame();
        WinCounter counter;
        EventInterface::RegistEventListener(&counter);
        state.ResumeTiming();

        const bench::Stopwatch stopwatch;
        for (int frame = kStartFrames; frame < kHourOfFrames; ++frame) engine.Frame();
        const double cpu = stopwatch.cpuSeconds();
        const double wall = stopwatch.wallSeconds();

        state.PauseTiming();
        const double gameSeconds = (kHourOfFrames - kStartFrames) * bench::BenchEngine::kFrame;
        state.counters["game_s_per_cpu_s"] = gameSeconds / cpu;
        state.counters["game_s_per_wall_s"] = gameSeconds / wall;
        state.counters["boards_won"] = counter.wins;
        EventInterface::UnRegistEventListener(&counter);
        engine::PlayerLoop::Reset();
        GameSaveMgr::ReleaseInstance();
        engine::PlayerPrefs::Close();
        Interface::Clear();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(GameHour)->Name("Game/HourFromAPlacedWeapon")->Iterations(1)->Unit(benchmark::kSecond);
