#pragma once
// A headless fight on a stage the test builds over the content pack (or a scratch copy of it):
// the framework's game manager on a launcher that is the scene's first root, a static stage with
// the routine host and the global data module, a game stage with the affix module, the charge
// module (unless the test placed a machine in the save, it selects the new player's machine at
// level 1 with nothing placed) and the fight module, the sound manager, and an instance of the
// pack's fight root template bound as the global data's fight root. Frames are 1/64 s (EngineTest);
// the random generator is seeded per test and can be scripted (ScriptedRandom.h). A test sets up
// one of three, below: the fight (Launch), the board alone (SetUpBoard) or the hit board
// (SetUpHit, which launches); the pipe bench needs none of them.
//
//   Launch();                 // frames 1 and 2: the game stage is set up and started
//   Play(1, 1, 0);            // what the shell's first entry does: level into the save, Start
//   Step(32);                 // Ready
//   EXPECT_EQ(process().fightSign(), ehookFightProcess::Fighting);
//
// The journal: one line per thing the fight did, in the order it happened, each prefixed with
// the frame number ("<frame> <line>"):
//   "sound <path>"                       an audio event started
//   "analytics <name> <value>"           an analytics event
//   "message <text>"                     a top-message request (answered here, as the shell does)
//   "event MainLevelNext", "event UpdateWeapons", "event MoneyChange", "event NewMark"
//                                        the stage-bus events of the settlement
//   "save"                               one GameSaveMgr.SaveAll, after the save was written
//   "state <state>"                      the loop's state after a frame in which it changed
// Sounds and analytics are drained into it whenever another line is written and after every
// frame, so their order against the other lines holds.
//
// The board alone (SetUpBoard, instead of Launch): the enemy board's scene objects built in code
// over the board content of BoardContent.h in an empty root, on the static stage alone (the
// routine host, and the global data module holding only the sound manager, as the game's static
// stage does); the current stage's lookup answers a fight module that holds only its loop
// (process()), which runs the revives as fight routines and is never started. The board is
// zone_: the zone with its roots and its 5×5 and 6×6 layouts, laid out by GenEnemyPosition (cells
// 10 units wide, no gaps) and initialised.
//
//   Page({false, 10, {{{1, 1}, "emy_test", 1.0f}, {{3, 3}}}});   // a 5×5 page of two
//   EXPECT_EQ(Cells(zone_->aliveList()), "(1, 1) (3, 3)");
//
// Pipes of code-built cells (PipeBench.h) on the fixture's own manager: with no stage at all, on
// the manager's ticks (Tick), or on the hit set-up's board (SetUpHit, instead of Launch): the
// fixture files' pack (UseFightFixtures) with a test level, section 9, level 1, one 5×5 page,
// fought from frame 1 of Fighting, the manager knowing the stage's board, the hit rules running
// as the stage's fight routines at 1/64 s.
//
// The hit board: enemies at (2, 2) (the centre), (1, 1), (2, 1) and (3, 2) around it, and (4, 4)
// alone; each is set by Enemy(x, y) to 100 of 100 hit points, no armour, avoidance or
// resistance, unless the test sets it otherwise. Sure hits: with no avoidance and no statistics
// a hit's chance is 1 (always lands) and its critical chance 0.05; NoCrit() lowers the tray's
// critical rate so that no hit is critical and NoHit() the tray's hit rate so that none lands,
// without scripting the generator the stage shares with everything else.
//
//   SetUpHit();
//   WeaponPipe(1);                 // W → S1 on a tray
//   NoCrit();
//   GameTool_Vals::PackAssailantAtkRun(Vessel("W"), rule, Enemy(2, 2), nullptr);

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/save/GameSaveContainer.h"
#include "framework/core/stage/StaticStageBase.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/board/enemy/EnemyUnit.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/audio/RecordingAudioEvents.h"
#include "tests/framework_core/support/TestLauncher.h"
#include "tests/game_data/support/ModuleStand.h"
#include "tests/game_data/support/PackFixture.h"
#include "tests/game_fight/support/BoardContent.h"
#include "tests/game_fight/support/FightJournal.h"
#include "tests/game_fight/support/FightScenes.h"
#include "tests/game_fight/support/PipeBench.h"

class GameFightCameraMgr;
namespace engine {
class Camera;
}

namespace fight_testing {

class FightStageFixture : public game_data_testing::PackFixture, public PipeBench {
protected:
    static constexpr std::uint32_t kSeed = game_data_testing::FreshGame::kSeed;
    static constexpr const char* kFightRoot = "Prefab/Fight/FightRoot";

    void SetUp() override;
    void TearDown() override;

    // The resource root is a scratch copy of the pack with the fight's fixture files over it
    // (tests/fixtures/game_fight): two sections of two levels and one (1-1 has a 5×5 page of
    // two enemies and a 6×6 page of three, 1-2 a page of two, 2-1 a page of one that revives
    // once), all of the enemy "emy_fixture" (hit-point rate 1, no animator, the slime's
    // picture at half size).
    void UseFightFixtures();
    // A named scene (FightScenes.h) over the current root and in the save.
    void UseScene(const FightScene& scene);
    // Ends the run and starts afresh, as a new test would: engine, content root, save, journal.
    void Restart() {
        TearDown();
        SetUp();
    }
    // Builds the scene and runs frames 1 and 2; the loop then waits in None for Play.
    void Launch();
    // The shell's first entry: the level into the save, the run level to the loop, Start.
    void Play(int section, int level, int page);
    // Frames, each followed by the journal's state line when the loop's state changed.
    void Step(int frames = 1);
    // Frames until the loop is in `state`, at most `limit`; the number of frames taken, or -1.
    int StepUntil(ehookFightProcess state, int limit);

    // The pack's fight camera, instantiated and bound as the global data's gameplay camera, as
    // the game's scene binds it: what a picture test looks through. After Launch; null (and a
    // failure) when the pack has none.
    GameFightCameraMgr* UseFightCamera();
    // A plain camera for a picture of the stage: orthographic, 10 units tall (96 pixels a unit in
    // the offscreen picture), (0, 0) at the centre; what the game scene's fight camera shows.
    engine::Camera& UsePictureCamera();

    MHHookFightSystem& fight() const;
    uiFightEnemyZone& board() const { return *fight().mEnemyZone; }
    // What a killing hit does: hit points to 0, then the death on the stage's bus.
    static void Kill(const std::shared_ptr<EnemyUnit>& enemy);
    // Kills every enemy alive now, in the alive list's order.
    void KillAll();
    hookFightSysProcess& process() const;
    static GameSave_Common& Common() { return *GameSave_Common::instance(); }
    static CurrentLevelInfo& Farthest() { return Common().mLevelSave.mRunMaxLevelInfo; }

    // The board alone (see the file's contract); in SetUp, in place of Launch.
    void SetUpBoard();
    // Writes the next unused level of section 1, "Maps/main/s1/MapDesign<level>", with one page
    // per entry of `pages`, and returns the level (a loaded map stays loaded, so each is new).
    int WriteMap(const std::vector<PageSpec>& pages);
    // Resets the board to the saved page of section 1, level `level`.
    void ResetBoard(int level);
    // Writes a map of one page and resets the board to it.
    void Page(const PageSpec& page) { ResetBoard(WriteMap({page})); }
    std::shared_ptr<EnemyUnit> At(int x, int y) const { return zone_->GetEnemyAtPos({x, y}); }
    // "(x, y)" of each enemy, joined by spaces.
    static std::string Cells(const EnemyUnits& enemies);
    static std::string Cells(const ZoneGridList& cells);
    static std::string Cells(const std::vector<EnemyGroup>& groups);
    // The audio events started since the last call, in order.
    std::vector<std::string> Sounds();

    // A frame, then the pipe manager's tick, as the fight's timer does.
    void Tick(int frames = 1);
    // The hit board (see the file's contract); in SetUp, in place of Launch.
    void SetUpHit();
    // The enemy standing at (x, y), reset to 100 of 100 hit points and plain defences.
    std::shared_ptr<EnemyUnit> Enemy(int x, int y);
    // A pipe of a weapon cell "W" (attack `attack`, rate 1, physics) on a tray, with `skills`
    // skill cells "S1", "S2", ... (rate 1) chained below it.
    std::shared_ptr<AssailantPipe> WeaponPipe(int skills, int attack = 30);
    std::shared_ptr<Assailantvessel> Vessel(const std::string& name) const;
    // The times a skill vessel was triggered so far.
    int Triggers(const std::string& name) const;
    void NoCrit();
    void NoHit();
    int Hp(const std::shared_ptr<EnemyUnit>& enemy) const { return enemy->mHp; }

    FightJournal journal_;
    // Cleared before Launch: the global data holds no fight root.
    bool bindFightRoot_ = true;
    engine::Ref<engine::GameObject> fightRoot_;
    platform::RecordingAudioEvents* sounds_ = nullptr;
    platform::RecordingAnalytics* analytics_ = nullptr;
    uiFightEnemyZone* zone_ = nullptr;
    std::shared_ptr<AssailantPipe> pipe_;
    AssaultChargeTray* tray_ = nullptr;
    std::vector<std::shared_ptr<floatlv>> layers_;

private:
    void BuildBoard();

    std::unique_ptr<GameSaveContainer> saveProbe_;
    std::unique_ptr<StaticStageBase> boardStage_;
    std::unique_ptr<MHHookFightSystem> boardFight_;
    game_data_testing::ModuleStand boardModules_;
    int nextBoardLevel_ = 1;
    ehookFightProcess lastState_ = ehookFightProcess::None;
};

}  // namespace fight_testing
