#pragma once
// A headless fight on a stage the test builds over the content pack (or a scratch copy of it):
// the framework's game manager on a launcher that is the scene's first root, a static stage with
// the routine host and the global data module, a game stage with the affix module, the charge
// module (unless the test placed a machine in the save, it selects the new player's machine at
// level 1 with nothing placed) and the fight module, the sound manager, and an instance of the
// pack's fight root template bound as the global data's fight root. Frames are 1/64 s (EngineTest);
// the random generator is seeded per test and can be scripted (ScriptedRandom.h).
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

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/event/EventMethods.h"
#include "framework/core/request/InterfaceMethods.h"
#include "framework/core/save/GameSaveContainer.h"
#include "game/data/save/GameSave_Common.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/audio/RecordingAudioEvents.h"
#include "tests/framework_core/support/TestLauncher.h"
#include "tests/game_data/support/PackFixture.h"

struct IT_Fight_TopMessage;
struct Event_Game_MainLevelNextEvent;
struct Event_Game_UpdateWeaponsEvent;
struct Event_UI_MoneyChangeEvent;
struct Event_UI_NewMarkEvent;

namespace fight_testing {

// The lines of the fight, in order (see the file's contract).
class FightJournal : public IInterfaceObject, public IEventListener {
public:
    void Attach(platform::RecordingAudioEvents* sounds, platform::RecordingAnalytics* analytics);
    void Note(const std::string& line);
    // Moves the sounds and analytics events not yet journalled into the journal.
    void Drain();
    std::vector<std::string> Take();
    // The same without the frame numbers.
    std::vector<std::string> TakeTexts();
    const std::vector<std::string>& lines() const { return lines_; }

    void OnMessage(IT_Fight_TopMessage& r);
    void OnLevelNext(Event_Game_MainLevelNextEvent&) { Note("event MainLevelNext"); }
    void OnUpdateWeapons(Event_Game_UpdateWeaponsEvent&) { Note("event UpdateWeapons"); }
    void OnMoneyChange(Event_UI_MoneyChangeEvent&) { Note("event MoneyChange"); }
    void OnNewMark(Event_UI_NewMarkEvent&) { Note("event NewMark"); }
    void ListInterfaceMethods(InterfaceMethodList& methods) override;
    void ListEventMethods(EventMethodList& methods) override;

private:
    void Push(const std::string& line);

    platform::RecordingAudioEvents* sounds_ = nullptr;
    platform::RecordingAnalytics* analytics_ = nullptr;
    std::size_t soundsRead_ = 0;
    std::size_t analyticsRead_ = 0;
    std::vector<std::string> lines_;
};

class FightStageFixture : public game_data_testing::PackFixture {
protected:
    static constexpr std::uint32_t kSeed = 20260304;
    static constexpr const char* kFightRoot = "Prefab/Fight/FightRoot";

    void SetUp() override;
    void TearDown() override;

    // The resource root is a scratch copy of the pack with the fight's fixture files over it
    // (tests/fixtures/game_fight): two sections of two levels and one (1-1 has a 5×5 page of
    // two enemies and a 6×6 page of three, 1-2 a page of two, 2-1 a page of one that revives
    // once), all of the enemy "emy_fixture" (hit-point rate 1, no animator, the slime's
    // picture at half size).
    void UseFightFixtures();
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

    MHHookFightSystem& fight() const;
    uiFightEnemyZone& board() const { return *fight().mEnemyZone; }
    // What a killing hit does: hit points to 0, then the death on the stage's bus.
    static void Kill(const std::shared_ptr<EnemyUnit>& enemy);
    // Kills every enemy alive now, in the alive list's order.
    void KillAll();
    hookFightSysProcess& process() const;
    static GameSave_Common& Common() { return *GameSave_Common::instance(); }
    static CurrentLevelInfo& Farthest() { return Common().mLevelSave.mRunMaxLevelInfo; }

    FightJournal journal_;
    // Cleared before Launch: the global data holds no fight root.
    bool bindFightRoot_ = true;
    engine::Ref<engine::GameObject> fightRoot_;
    platform::RecordingAudioEvents* sounds_ = nullptr;
    platform::RecordingAnalytics* analytics_ = nullptr;

private:
    std::unique_ptr<GameSaveContainer> saveProbe_;
    ehookFightProcess lastState_ = ehookFightProcess::None;
};

}  // namespace fight_testing
