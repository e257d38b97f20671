#pragma once
// The charge cycle of one weapon cell: it cools, then spends the weapon's energy points one by
// one along the machine's links (one point per energy cell of the skill cells' packs), activates
// every skill cell whose pack it fills, and when the points are spent or no link is left asks
// for one attack chain of the weapon and the activated cells; then it waits briefly and starts
// over. The machine runner makes one per weapon cell at every board and ticks it once per frame
// while the board is fought.
//
//   state    per frame (dt the scaled frame time)               left to
//   None     nothing                                             Cool (Start, valid trays)
//   Cool     mCoolTime += dt                                     Charge at _coolTime
//   Charge   fill one energy cell, update the path's links       fire
//   WaitAtk  fire again                                          Wait once a chain is built
//   Wait     mCoolTime += dt (from 0 at the fire)                after 0.2 s: Cool when the cell
//                                                                lost its model, else Charge
// mCoolTime is not reset when Cool starts, so the 0.2 s of Wait count toward the cool time.
//
// Base data, once at Init: k = max(0.1, 1 - cool-down statistic); charge time and cool time are
// the definition's times × k; the energy of one charge is the definition's _Energy + the energy
// statistic + the bag weapon's _moreEnergy, at least 1; one energy cell fills at
// _resEnergy / _resChargeTime per second, so spending every point takes the charge time.
//
// Branch choice where a cell links to several (the candidates are the cell's next nodes that are
// skill cells, leaving out empty entries and the cells the path already reached), by the
// weapon's line-toward affix:
//   lefttoright  the smallest column, then the smallest row
//   righttoleft  the largest column, then the smallest row
//   abovetolow   the largest run-time energy, ties drawn uniformly
//   lowtoabove   the smallest run-time energy, ties drawn uniformly
//   None         the first of the shuffled candidates (Ex_ArrayList::RandomArrayList)
// A single candidate is taken without a draw. A candidate with no link unit ends the path, with
// "AssaultChargeTray: no link from <cell> to <cell>".
//
// Affixes, at Init: each affix of the bag weapon gets its run form; linetoward sets the branch
// choice (the last one wins), property adds its value to the tray's statistics (AffixRunTray's
// map), enchanUp and enchanActive are listed. InitAffixEnchanUp adds each enchant-up affix to the
// statistics of the first skill cell (machine order) holding its skill, recomputing that cell's
// pack size for energydec; an affix whose skill has no definition is skipped with
// "词缀BUFF技能找不到，配置有错误<affix id>".
//
// Sounds: "event:/Main/Main_Weapon_EnergyFilled" at every charge start,
// "event:/Main/Main_Runes_EnergyFilled" at every skill cell activated.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/core/values/LayeredCrowd.h"
#include "game/data/affix/AffixRunTray.h"
#include "game/data/affix/AssailantDycProperty.h"
#include "game/data/affix/affixability.h"
#include "game/fight/machine/ChaWeaponGrid.h"
#include "game/fight/machine/charge/AssaultGridUnit.h"
#include "game/fight/machine/charge/AssaultLinkUnit.h"
#include "game/fight/machine/charge/LuEnergyPack.h"
#include "game/fight/machine/charge/eAssaultChargeState.h"

class ChargeMachineRes;
class FightChargeModelRun;

class AssaultChargeTray {
public:
    static constexpr float mConsumeEnTime = 0.25f;  // seconds; ConsumeEn is never entered
    static constexpr float kWaitSeconds = 0.2f;
    static constexpr float kMinTimeFactor = 0.1f;
    static constexpr float kDefaultCoolTime = 1.5f;  // seconds, until the base data are set

    AssaultChargeTray() = default;
    AssaultChargeTray(const AssaultChargeTray&) = delete;
    AssaultChargeTray& operator=(const AssaultChargeTray&) = delete;

    void Init(FightChargeModelRun& modelRun, ChargeMachineRes& machineRes,
              ChaWeaponGrid& weaponGrid);
    void InitAffixEnchanUp(const std::vector<engine::Ref<ChaSkillGrid>>& skillGrids);
    void Start();
    void End() {}
    void Update();

    // The links of the current path, in order, as a new list.
    std::vector<AssaultLinkUnit*> GetCopyLinkUnit() const { return mRunPathList; }
    // The first link of the path ending in that cell, or null.
    AssaultLinkUnit* GetLinkUnit(const ChaGridBase* to) const;
    // This tray's layer of the cell's hit count, made (value 0) on first use.
    AssaultGridHitUnit& GetGridHitUnit(ChaSkillGrid& skillGrid);
    // The cell the branch choice would take from `from` now, or null; nothing is entered.
    ChaGridBase* GetNextNode(ChaGridBase& from) const;

    ChaWeaponGrid* weapongrid() const { return mWeaponGrid.get(); }
    bool isRun() const { return misRun; }
    void SetPause(bool run) { misRun = run; }
    bool isValid() const { return misValid; }
    const std::vector<AssaultGridUnitActive>& pathLinks() const { return mActiveList; }
    const std::vector<std::unique_ptr<AffixRunTray>>& affixRunList() const { return mAffixRunList; }
    int _leftEnergy() const { return _RunEnergy; }
    eAssaultChargeState chargeState() const { return mChargeState; }
    AssailantDycProperty& assailantDyc() { return mAssailantDyc; }
    eAffixSubLineToward lineToward() const { return mLineToward; }
    float resChargeTime() const { return _resChargeTime; }
    float coolTime() const { return _coolTime; }
    float coolTimer() const { return mCoolTime; }
    int resEnergy() const { return _resEnergy; }
    float chargeRunValue() const { return _chargeRunValue; }
    AssaultLinkUnit* runAssault() const { return mRunAssault; }
    LuEnergyPack* runEnergyPack() const { return mRunEnergyPack.get(); }

private:
    void InitAffix();
    void ResetBaseData();
    void StartToCool();
    void StartToCharge();
    void StartToWait();
    void UpdateView();
    void UpdateFillEnergyPack(float dt);
    // Makes the link's pack the current one, enters it and takes its first open cell.
    void EnterPack(AssaultLinkUnit& link);
    LinkUnitEnergy* FindNextEnergy(LuEnergyPack& pack);
    // The next link of the path (entered and appended), or null.
    AssaultLinkUnit* FindNextAssaultToward();
    std::vector<ChaGridBase*> GetSubNode(const ChaGridBase& from) const;
    ChaGridBase* ChooseBranch(const std::vector<ChaGridBase*>& candidates) const;
    void ChargeOverTrigger();
    void ChargeOverPorcess();

    engine::Ref<FightChargeModelRun> mModelRun;
    engine::Ref<ChargeMachineRes> mMachinesRes;
    engine::Ref<ChaWeaponGrid> mWeaponGrid;
    bool misRun = false;
    bool misValid = false;
    std::vector<AssaultLinkUnit*> mRunPathList;
    std::vector<AssaultGridUnitActive> mActiveList;
    std::vector<std::unique_ptr<AffixRunTray>> mAffixRunList;
    AssaultLinkUnit* mRunAssault = nullptr;
    std::shared_ptr<LuEnergyPack> mRunEnergyPack;
    LinkUnitEnergy* mRunEnergy = nullptr;
    float _resChargeTime = 0.0f;
    int _resEnergy = 0;
    float _chargeRunValue = 0.0f;
    int _RunEnergy = 0;
    eAffixSubLineToward mLineToward = eAffixSubLineToward::None;
    eAssaultChargeState mChargeState = eAssaultChargeState::None;
    float mCoolTime = 0.0f;
    float _coolTime = kDefaultCoolTime;
    std::vector<std::unique_ptr<AssaultGridHitUnit>> mHitlvs;
    AssailantDycProperty mAssailantDyc;
};
