/*
 * Changes the live record in place and announces changes of money and chips. The Add methods share
 * FlooredSum, and a broadcast follows the new value, so a listener that reads the balance finds it
 * updated. SaveBeforeEvent stamps the time that GetLastSaveTime later turns into a date. Layouts
 * are looked up by machine name, the selected one through the optional name kept beside them.
 */
#include "game/data/save/GameSave_Common.h"

#include <limits>

#include "engine/reflect/Reflect.h"
#include "framework/core/date/DateUtil.h"
#include "framework/core/event/EventInterface.h"
#include "game/data/save/Event_UI_MoneyChangeEvent.h"
#include "game/data/save/GameSaveMgr.h"

CF_REFLECT(GameSave_Common);

namespace {

// amount + added, at least 0 and at most the type's maximum.
template <typename T>
T FlooredSum(T amount, T added) {
    T sum = 0;
    // Signed overflow is undefined in C++, so the builtin reports it instead. For an int,
    // 2147483647 + 1 lands here with `added` positive and gives 2147483647.
    if (__builtin_add_overflow(amount, added, &sum)) {
        // Two negatives that overflow are far below 0; two positives far above the maximum.
        return added < 0 ? 0 : std::numeric_limits<T>::max();
    }
    // Taking more than there is empties the balance: 50 + (-80) is -30 and gives 0.
    return sum < 0 ? 0 : sum;
}

void RaiseMoneyChange() {
    EventInterface::BroadCastEvent<Event_UI_MoneyChangeEvent>();
}

}  // namespace

GameSave_Common* GameSave_Common::instance() {
    return GameSaveMgr::Instance().mGameSave->GetOneSaveRecord<GameSave_Common>();
}

void GameSave_Common::Initialization(GameSaveContainer& container) {
    GameSaveBase::Initialization(container);
    mPlayerSave = PlayerSaveStruct{};
    mChargEdeploy = ChargeDeploySaveStruct{};
    mLevelSave = LevelSaveStruct{};
    // Must follow the assignment of a fresh mChargEdeploy, which would overwrite the name.
    mChargEdeploy.mSelectEnchantSysName = ChargeDeploySaveStruct::kDefaultMachine;
}

void GameSave_Common::SaveBeforeEvent() {
    GameSaveBase::SaveBeforeEvent();
    SaveTime();
}

void GameSave_Common::AddMoney(std::int64_t amount) {
    AddMoneyWithoutEvent(amount);
    RaiseMoneyChange();
}

void GameSave_Common::AddMoneyWithoutEvent(std::int64_t amount) {
    mPlayerSave.mMoney = FlooredSum(mPlayerSave.mMoney, amount);
}

void GameSave_Common::SetMoney(std::int64_t amount) {
    mPlayerSave.mMoney = amount;
    RaiseMoneyChange();
}

void GameSave_Common::AddWeaponchip(int amount) {
    mPlayerSave.mWeaponchip = FlooredSum(mPlayerSave.mWeaponchip, amount);
    RaiseMoneyChange();
}

void GameSave_Common::AddBreakchip(int amount) {
    mPlayerSave.mBreakchip = FlooredSum(mPlayerSave.mBreakchip, amount);
    RaiseMoneyChange();
}

void GameSave_Common::SaveTime() {
    mPlayerSave._SaveTime = DateUtil::GetCurrentTimeStamp();
}

// A caller that measures the time since the last save gets about zero when there is no usable
// stamp.
DateTime GameSave_Common::GetLastSaveTime() const {
    // A stamp no clock of this game wrote would count as years away: it counts as none.
    if (mPlayerSave._SaveTime <= 0 || !DateUtil::IsInCalendar(mPlayerSave._SaveTime))
        return DateUtil::NowDateTime();
    return DateUtil::ParseTimeStamp(mPlayerSave._SaveTime);
}

ChargeDeploySingle* GameSave_Common::GetDeploySingleStruct(const std::string& name) {
    for (ChargeDeploySingle& single : mChargEdeploy.mEdepolyList) {
        // Points at the element in the list itself, so changes made through it are changes to the
        // save.
        if (single.mSelectEnchantSysName == name) return &single;
    }
    return nullptr;
}

ChargeDeploySingle* GameSave_Common::GetCurrentDeploySingle() {
    // Null therefore means either that no machine is selected or that the selected one has no
    // layout.
    if (!mChargEdeploy.mSelectEnchantSysName) return nullptr;
    return GetDeploySingleStruct(*mChargEdeploy.mSelectEnchantSysName);
}
