#pragma once
// The fight-time owner of the charge machine, on the fight root's child "FightChargeModelRun".
// At every board (the fight loop's Ready) Reset throws the previous machine away, instantiates
// the machine of the player's selected layout under mChargeMachineRoot, fills each cell with the
// run data of the weapon or skill placed on it (the default skill "deploy_skill_Defult" in every
// empty skill cell) and builds the board's run objects: one charge tray per weapon cell, one grid
// unit per skill cell, one link unit per link line, in the machine's orders. While the board is
// fought (StartToRun .. EndRun) it ticks every tray once per frame, in weapon-cell order.
//
//   runner->Reset();       // Ready: a fresh machine from the saved layout
//   runner->StartToRun();  // Fighting: the trays start cooling
//   runner->EndRun();      // a win or a break: the trays stop; the machine stays shown, idle
//
// Faults (one line each; the rest of the machine is built):
//   no layout, or no machine template for the layout's name and level: no machine
//     "FightChargeModelRun: no machine \"<name>\" of level <level>"
//   a placement on a position where the machine has no cell of its kind: skipped
//     "FightChargeModelRun: no cell at <position> for \"<guid>\"; the placement is skipped"
//   a placed item without definition: the cell stays empty
//     "FightChargeModelRun: \"<guid>\" has no definition \"<name>\"; the cell stays empty"
//   no default skill definition: empty skill cells keep no run data
// A placement whose guid is no longer in the bag is skipped silently: the bag's single removals
// already left the layouts being edited, and the saved layout keeps the guid until its next save.
// A weapon cell left without weapon has an invalid tray: it never charges.
//
// The runner reaches the rest of the fight through two handles the fight module gives it at
// its start and takes back at its end (tests give their own):
//   SetAssaultFire   where a charged tray sends its attack, true when a chain was built (the
//                    attack-chain manager's GenerateOneAssailant). A runner without one keeps
//                    the charge waiting, and says so once until it is given one:
//                      "FightChargeModelRun: no attack-chain manager; the charge waits"
//   SetBoardBreak    what the reset button asks (the fight loop's BreakToReset); without one
//                    the button does nothing.
//
// Nothing of one board survives into the next: the machine copy, the run data and every run
// object are made again by Reset.

#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/data/defs/ChargeMachineTopStamp.h"
#include "game/data/layout/ChargeDeploy.h"
#include "game/fight/machine/ChargeMachineRes.h"
#include "game/fight/machine/charge/AssaultChargeTray.h"
#include "game/fight/machine/charge/AssaultGridUnit.h"
#include "game/fight/machine/charge/AssaultLinkUnit.h"

class FightChargeModelRun : public engine::MonoBehaviour {
public:
    using AssaultFire = std::function<bool(AssaultChargeTray&)>;
    using BoardBreak = std::function<void()>;
    static constexpr const char* mDefultValue = "deploy_skill_Defult";

    engine::Ref<engine::GameObject> mChargeMachineRoot;

    void Reset();
    void StartToRun();
    void EndRun();
    // The integer parts of the placed skills' extra attack, summed.
    int addAtks() const { return mAllAtks; }
    AssaultGridUnit* GetGridUnit(const ChaGridBase* cell) const;
    AssaultLinkUnit* GetLinkUnit(const ChaGridBase* from, const ChaGridBase* to) const;
    // The reset button: the board break handle (the fight loop's BreakToReset).
    void ResetLevelBtn();
    void NextLevelBtn() {}
    void LastLevelBtn() {}

    // Sends the tray's attack; true when a chain was built.
    bool FireAssault(AssaultChargeTray& tray);
    void SetAssaultFire(AssaultFire fire);
    void SetBoardBreak(BoardBreak boardBreak) { mBoardBreak = std::move(boardBreak); }

    ChargeMachineTopStamp* chargemachine() const { return mChargemachine.get(); }
    ChargeMachineRes* chargeMachineRes() const { return mChargeMachineRes.get(); }
    bool isRun() const { return misRun; }
    const std::vector<std::unique_ptr<AssaultChargeTray>>& trays() const {
        return massaultChargeList;
    }
    const std::vector<std::unique_ptr<AssaultGridUnit>>& gridUnits() const { return mRunGridUnit; }
    const std::vector<std::unique_ptr<AssaultLinkUnit>>& linkUnits() const { return mRunPathList; }

    BOOST_DESCRIBE_CLASS(FightChargeModelRun, (engine::MonoBehaviour), (mChargeMachineRoot), (), ())

protected:
    void Update() override;

private:
    void ClearMachine();
    bool CreateMachine(const ChargeDeploySingle& layout);
    void UpdateAllInfo(ChargeDeploySingle& layout);
    void PlaceWeapon(const ChargeDeployGrid& placement);
    void PlaceSkill(const ChargeDeployGrid& placement);
    void InitAllAssaultCarge();

    engine::Ref<ChargeMachineTopStamp> mChargemachine;
    engine::Ref<ChargeMachineRes> mChargeMachineRes;
    int mAllAtks = 0;
    // Trays, link units, grid units and packs refer to each other by plain pointer; all of
    // them belong to one board and are dropped together.
    std::vector<std::unique_ptr<AssaultChargeTray>> massaultChargeList;
    std::vector<std::unique_ptr<AssaultGridUnit>> mRunGridUnit;
    std::vector<std::unique_ptr<AssaultLinkUnit>> mRunPathList;
    bool misRun = false;
    AssaultFire mAssaultFire;
    bool mToldNoFire = false;  // the missing fire's line is written once per unwired spell
    BoardBreak mBoardBreak;
};
