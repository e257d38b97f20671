#pragma once
// The owner of the player's save: the container GameSC_GameSave with its two records, loaded
// once per run on first use and written whole by SaveAll.
//
//   GameSaveMgr::Instance().SaveAll();
//
// The stored save is outside input on every start, so the manager tells what the load gave
// (loadState):
//   NoSave        nothing stored: fresh records, a new player.
//   Unreadable    the text is not a save (it does not parse to an object), or no member of
//                 GameSave_Common nor of GameSave_Bagpack could be read: nothing of the player
//                 is there, so the first-enter stream sets up a new player.
//   LoadedInPart  some members could not be read: they keep their new-save values, everything
//                 else loaded, and the player returns (a returning player gets the level
//                 rewards' machine levels again at start).
//   Loaded        everything was read; the player returns.
// A text that was not read whole is copied aside by the container first (one error line names
// the copy, which nothing writes again), so the next SaveAll may replace it; an Unreadable text
// is copied aside even when it read whole, since the new player's set-up replaces it.
//
// After a load, every layout's page in use is brought inside its pages (SavedPageIndex), and
// what no play could have made is dropped (LoadedSaveRepair.h): repeated bag records and
// impossible placements.

#include <memory>
#include <vector>

#include "framework/core/save/GameSaveContainer.h"

// The game's save container; its name is the preference-store key.
class GameSC_GameSave : public GameSaveContainer {
public:
    static constexpr const char* kSaveName = "GameSC_GameSave";
    GameSC_GameSave() : GameSaveContainer(kSaveName) {}
};

enum class eSaveLoadState { NoSave, Unreadable, LoadedInPart, Loaded };

class GameSaveMgr {
public:
    // On first use makes the manager and its container, registers the records and loads.
    static GameSaveMgr& Instance();
    // Drops the manager and its records; the next Instance() starts over, as a new run does.
    static void ReleaseInstance();

    GameSaveMgr(const GameSaveMgr&) = delete;
    GameSaveMgr& operator=(const GameSaveMgr&) = delete;

    // Registers GameSave_Common and GameSave_Bagpack, makes fresh records, then LoadLocal.
    void Init();
    // Adds a container that LoadLocal and SaveAll serve, after those already added.
    void AddGameSave(GameSaveContainer* container);
    // Loads every container from the store, in order; then judges the game's save.
    void LoadLocal();
    // Writes every container, in order. True when every text reached the disk (each container's
    // LastSaveStored); false when a store was locked or full or a text could not be written.
    bool SaveAll();

    eSaveLoadState loadState() const { return mLoadState; }

    std::vector<GameSaveContainer*> mContainerList;
    std::unique_ptr<GameSC_GameSave> mGameSave;

private:
    GameSaveMgr();

    eSaveLoadState mLoadState = eSaveLoadState::NoSave;
};
