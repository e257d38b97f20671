#pragma once
// The common save record: the player, the machine layouts and the level position. One live
// record in the game's save container; every subsystem reads and changes it in place, and the
// changes reach the store with the next GameSaveMgr::SaveAll.
//
//   GameSave_Common::instance()->AddMoney(120);
//
// Money and chips never go below 0 through the Add operations, and an addition past the type's
// range saturates at its maximum. Each Add and SetMoney then raises Event_UI_MoneyChangeEvent on
// the current stage's bus, once (AddMoneyWithoutEvent raises none). SetMoney stores what it is
// given. The last save time is now when none was written or its stamp is outside the calendar.

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "framework/core/date/DateTime.h"
#include "framework/core/save/GameSaveBase.h"
#include "game/data/layout/ChargeDeploy.h"
#include "game/data/save/LevelSaveStruct.h"
#include "game/data/save/PlayerSaveStruct.h"

class GameSave_Common : public GameSaveBase {
public:
    // The save's record; its first use creates and loads the whole save (GameSaveMgr).
    static GameSave_Common* instance();

    PlayerSaveStruct mPlayerSave;
    ChargeDeploySaveStruct mChargEdeploy;
    LevelSaveStruct mLevelSave;

    // New player, layouts and level position; the selected machine is the default machine.
    void Initialization(GameSaveContainer& container) override;
    // Stamps _SaveTime with now.
    void SaveBeforeEvent() override;

    std::int64_t GetMoney() const { return mPlayerSave.mMoney; }
    void AddMoney(std::int64_t amount);
    // The same sum, for a caller that announces the change itself later (the fight's win).
    void AddMoneyWithoutEvent(std::int64_t amount);
    void SetMoney(std::int64_t amount);
    int GetWeaponchip() const { return mPlayerSave.mWeaponchip; }
    void AddWeaponchip(int amount);
    int GetBreakchip() const { return mPlayerSave.mBreakchip; }
    void AddBreakchip(int amount);

    // _SaveTime = the time stamp of now.
    void SaveTime();
    // The local date and time of the last save; now when none was written.
    DateTime GetLastSaveTime() const;

    // The first layout of the named machine, or null.
    ChargeDeploySingle* GetDeploySingleStruct(const std::string& name);
    // The layout of the selected machine, or null.
    ChargeDeploySingle* GetCurrentDeploySingle();

    BOOST_DESCRIBE_CLASS(GameSave_Common, (GameSaveBase), (mPlayerSave, mChargEdeploy, mLevelSave),
                         (), ())
};
