#pragma once
// The enemy board on a stage of its own: a fresh engine on a 1/64 s clock, a scratch content
// root holding the test enemies, catalogue entries, views and maps (written by the fixture, maps
// by the test), a fresh save in a scratch preference store, and the board's scene objects built
// in code: the zone with its roots and its 5×5 and 6×6 layouts, laid out by GenEnemyPosition
// (cells 10 units wide, no gaps) and initialised.
//
// The test enemies (catalogue name → template):
//   emy_test   Enemy_Test   hit-point rate 1.5, armour 3, avoidance 4, resistances 10/-20/30;
//                           a picture with an animator whose come-out clip "dh_rc" lasts 1 s,
//                           "hppos" 12 units up, "hitpos" 6 units up, two sprites
//   emy_slow   Enemy_Slow   the same with a come-out clip of 3 s
//   emy_still  Enemy_Still  hit-point rate 1, no animator, no "hppos" or "hitpos"
// Clips: "dh_huxi" loops (1 s); "dh_shouji" 0.25 s, "dh_si" 0.5 s, "dh_jineng" 0.75 s run once.
// The remains ("Prefab/Utils/SkeletonBody") come out in 0.5 s, then idle; "dh_tc" takes 0.5 s.
// Sounds: emy_test plays "Test_Appear", "Test_Hit" and "Test_Dead" under "event:/Monster/" on
// recorded audio events (Sounds() lists what started); the other two have no sound names.
//
// A static stage of the test holds the routine host (MMonoCommon) and the global data module
// with the sound manager, as the game's static stage does; the game stage's module lookup is
// answered with a fight module that holds only its loop (fight()), which runs the revives as
// fight routines and is never started.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/core/frame/MMonoCommon.h"
#include "framework/core/request/InterfaceMethods.h"
#include "framework/core/stage/StageRequests.h"
#include "framework/core/stage/StaticStageBase.h"
#include "framework/core/values/Vector2I.h"
#include "game/fight/board/uiFightEnemyZone.h"
#include "game/fight/loop/MHHookFightSystem.h"
#include "game/fight/loop/hookFightSysProcess.h"
#include "platform/audio/RecordingAudioEvents.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace game_fight_testing {

class BoardStaticStage final : public StaticStageBase {
public:
    BoardStaticStage() : StaticStageBase("Static") {}
    BOOST_DESCRIBE_CLASS(BoardStaticStage, (StaticStageBase), (), (), ())
};

// One unit of a test map: its cell, its enemy entry and, when not negative, a "BDC_Revive" buff.
struct UnitSpec {
    Vector2I pos;
    std::string kind = "emy_test";
    float revive = -1.0f;
};

// Answers the game stage's module lookup with the fight module.
class FightModuleStand : public IInterfaceObject {
public:
    MHHookFightSystem mFight;

    void GetCurrent(IT_Stage_GetMoudleHandler& r);
    void ListInterfaceMethods(InterfaceMethodList& methods) override;
};

class BoardFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the next unused level of section 1, "Maps/main/s1/MapDesign<level>", with one page
    // per entry of `pages`, and returns the level (a loaded map stays loaded, so each is new).
    struct PageSpec {
        bool is66 = false;
        float hpBase = 10.0f;
        std::vector<UnitSpec> units;
    };
    int WriteMap(const std::vector<PageSpec>& pages);
    void WriteFile(const std::string& relative, const std::string& contents) const;
    // The content root becomes the game's own pack (assets/ of the source tree); nothing may be
    // written then.
    void UsePack();
    void WriteJson(const std::string& relative, const nlohmann::ordered_json& json) const;

    // Resets the board to the saved page of section 1, level `level`.
    void Reset(int level);
    // Writes a map of one page and resets the board to it.
    void Page(const PageSpec& page) { Reset(WriteMap({page})); }

    // "(x, y)" of each enemy, joined by spaces.
    static std::string Cells(const EnemyUnits& enemies);
    static std::string Cells(const ZoneGridList& cells);
    static std::string Cells(const std::vector<EnemyGroup>& groups);

    std::shared_ptr<EnemyUnit> At(int x, int y) const { return zone->GetEnemyAtPos({x, y}); }
    hookFightSysProcess& fight() { return *mFightStand->mFight.mProcessMgr; }
    // The audio events started since the last call, in order.
    std::vector<std::string> Sounds();

    uiFightEnemyZone* zone = nullptr;
    std::filesystem::path root_;
    testing_support::LogCapture log_;

private:
    int mNextLevel = 1;
    std::unique_ptr<BoardStaticStage> mStage;
    std::unique_ptr<FightModuleStand> mFightStand;
    platform::RecordingAudioEvents* mAudio = nullptr;
    void BuildStage();
    void WriteContent() const;
    void BuildBoard();
};

}  // namespace game_fight_testing
