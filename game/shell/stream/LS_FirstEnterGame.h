#pragma once
// The first step of the game stage's logic stream: from the stage's start to the running idle
// fight. Queued by StageGame::Start, created and started by the global logic-stream manager on
// the next frame; it never ends, so it stays the running step for the whole run.
//
// Start: in pure play (Vals_Config::mPurePlay) StartToGO at once; otherwise the login screen
// (its port, ScreenPorts.h) with StartToGO as its end call, which runs only once the player may
// play.
//
// StartToGO, in order: stamps the drop helper's last-creation time with now; a new or a
// returning player (below); the level editor's override of the starting level; SaveAll; the
// saved level given to the fight (SetRunLevelInfo, Main); the Fight tab selected without sound;
// the charge page's AllReset and the map page's UpdateChunks; the fight started (Start) and
// marked playing, from when on refocus counts for the offline reward; the bag's new marks
// (GameTool_Vals::UpdateAllNewMark); the background music (GameTool_Sound::PlayMusic).
//
// New or returning follows the save manager's report (GameSaveMgr.h): with no save, or a save of
// which nothing of GameSave_Common or GameSave_Bagpack could be read, a new player is set up
// (the unreadable case says so in one line naming where the old text is kept); any other save,
// whole or in part, is a returning player's, whatever its mPlayerSave.mGuideState reads.
//   new:       guide state 1; section 1, level 1 (the page as it is); the farthest level reset;
//              the machine "BaseEnchantMachine" selected; the rewards of level 1-1; the starting
//              weapon and skill (FillGears)
//   returning: guide state at least 1; the level position and the farthest level brought onto
//              levels that have a map (SavedLevelMaps.h); the level rewards' pools
//              and machine levels rebuilt (AutoAppendReward), then the offline reward for the
//              time since the last save, with 600 s of drop protection
//              (StageGame::HandleOffLineReward; a time away below 0 counts as 0)
// The level editor's override: when mEditorMapSection and mEditorMapLevel are both above 0 the
// saved level position becomes (section, level, mEditorPage), for either player.

#include <boost/describe/class.hpp>

#include "framework/core/stream/LogicStreamBase.h"
#include "game/shell/ui/MHUIManager.h"

class LS_FirstEnterGame : public LogicStreamBase {
public:
    static constexpr float kOffLineDropProtectSeconds = 600.0f;

    // Written by the level editor's play action before the game stage starts; -1 = none.
    static inline int mEditorMapSection = -1;
    static inline int mEditorMapLevel = -1;
    static inline int mEditorPage = -1;

    MHUIManager* mUIMgr = nullptr;

    void Initialize() override;
    void InitData();
    void Start() override;
    void StartToGO();
    void CountOffLineReward();
    // The new player's weapon and skill.
    static void FillGears();

    BOOST_DESCRIBE_CLASS(LS_FirstEnterGame, (LogicStreamBase), (), (), ())

private:
    // Whether the save manager's report makes this a new player (logging an unreadable save).
    static bool IsNewPlayer();
    static void SetUpNewPlayer();
    void WelcomeBack();
};
