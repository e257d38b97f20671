// The fight benchmark: the game's own scene (Scenes/Game) headless on a bench fixture, a copy of
// the content pack with the tests' pack machine scene (tests/game_fight/support/FightScenes.h)
// on level 1-1: one 6x6 page of 36 slimes (100 hit points each) and a save that fully places the
// pack's largest machine (BaseEnchantMachine, level 1: the sword and the frost spear, the thump
// skill on its four skill cells) and stands on that level. Frames are the
// benchmarks' 1/60 s. The figures:
//   Fight/HourHeadless      an hour of game time (216 000 frames) headless: game seconds per wall
//                           second ("game_s"), and the boards won
//   Fight/FrameHeadless     one frame of that fight, ten seconds in (weapons flying, enemies
//                           hit and dying), headless
//   Fight/FrameOffscreen    the same frame drawn offscreen
//   Fight/SaveAllAfterWin   one GameSaveMgr::SaveAll of the save after the first won board
// No figure has a goal: they are printed to be watched.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/BenchEngine.h"
#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/request/Interface.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/loop/FightSettleEvents.h"
#include "tests/game_fight/support/FightScenes.h"

namespace {

constexpr int kHourOfFrames = 60 * 60 * 60;
constexpr int kStartFrames = 3;       // the launcher, the stage's set-up, its start
constexpr int kFightingFrames = 600;  // ten seconds: the first charges have fired

// The tests' scene of the pack's machine fully placed, on level 1-1 of one 6x6 page with a slime
// on every cell, as a returning player would have it.
fight_testing::FightScene BenchScene() {
    std::vector<Vector2I> cells;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) cells.push_back({x, y});
    }
    fight_testing::FightScene scene = fight_testing::PackMachineScene(cells, 100.0f);
    scene.section = 1;
    scene.level = 1;
    scene.enemy = "emy_slime";
    scene.currency = 20;
    scene.mapFields = {{"atkPower_low", 8}, {"atkPower_hight", 12}, {"totalMapIndex", 1}};
    for (BagWeaponSaveStruct& weapon : scene.weapons) {
        weapon._level = 1;
        weapon._quality = 1;
        weapon._droplevel = 1;
    }
    for (BagSkillSaveStruct& skill : scene.skills) skill._level = 1;
    return scene;
}

// The returning player of the fixture, written to the store as the game writes its save.
void WriteBenchSave(const fight_testing::FightScene& scene) {
    scene.EnterSave();
    LevelSaveStruct& level = GameSave_Common::instance()->mLevelSave;
    level.mSection = scene.section;
    level.mLevel = scene.level;
    level.mLevelPage = 0;
    GameSaveMgr::Instance().SaveAll();
    GameSaveMgr::ReleaseInstance();
}

class WinCounter final : public IEventListener {
public:
    int wins = 0;
    void OnWin(Event_Game_MainLevelNextEvent& /*e*/) { ++wins; }
    void ListEventMethods(EventMethodList& methods) override { methods.Add<&WinCounter::OnWin>(); }
};

// The game's scene started on the bench fixture, fighting.
class FightBenchStage {
public:
    FightBenchStage() {
        const std::filesystem::path pack = engine_.dataDir() / "pack";
        std::filesystem::copy(CF_SOURCE_ASSETS_DIR, pack, std::filesystem::copy_options::recursive);
        const fight_testing::FightScene scene = BenchScene();
        scene.WriteContent([&pack](const std::string& path, const std::string& text) {
            std::ofstream(pack / path, std::ios::binary | std::ios::trunc) << text;
        });
        engine::Application::SetPaths(pack, engine_.dataDir());
        Interface::Clear();
        GameTool_DropOut::Reset();
        GameSaveMgr::ReleaseInstance();
        engine::PlayerPrefs::Open(engine_.dataDir() / "prefs.sqlite");
        WriteBenchSave(scene);
        engine::SceneManager::LoadScene("Game");
        for (int frame = 0; frame < kStartFrames; ++frame) engine_.Frame();
        EventInterface::RegistEventListener(&wins_);
    }
    ~FightBenchStage() {
        EventInterface::UnRegistEventListener(&wins_);
        engine::PlayerLoop::Reset();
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

void HourHeadless(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<FightBenchStage>();
        state.ResumeTiming();
        for (int frame = kStartFrames; frame < kHourOfFrames; ++frame) stage->Frame();
        state.PauseTiming();
        state.counters["boards_won"] = stage->wins();
        stage.reset();
        state.ResumeTiming();
    }
    state.counters["game_s"] = benchmark::Counter(3600.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(HourHeadless)->Name("Fight/HourHeadless")->Iterations(1)->Unit(benchmark::kSecond);

void FrameHeadless(benchmark::State& state) {
    FightBenchStage stage;
    for (int frame = 0; frame < kFightingFrames; ++frame) stage.Frame();
    for (auto _ : state) stage.Frame();
}
BENCHMARK(FrameHeadless)->Name("Fight/FrameHeadless")->Unit(benchmark::kMicrosecond);

void FrameOffscreen(benchmark::State& state) {
    std::unique_ptr<engine::Backend> backend = engine::CreateOffscreenBackend();
    if (!backend) {
        state.SkipWithError("no offscreen backend");
        return;
    }
    FightBenchStage stage;
    engine::PlayerLoop::SetHooks({{}, [&] { backend->Render(); }});
    for (int frame = 0; frame < kFightingFrames; ++frame) stage.Frame();
    for (auto _ : state) stage.Frame();
}
BENCHMARK(FrameOffscreen)->Name("Fight/FrameOffscreen")->Unit(benchmark::kMicrosecond);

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

}  // namespace
