#pragma once
// The run forms of a board's skill cells, made by the machine runner with the board's trays and
// link units (FightChargeModelRun::Reset) and dropped with them at the next board:
//   AssaultGridUnit        one per skill cell: the trays whose energy run passes the cell now
//   AssaultGridUnitActive  a skill cell activated in one charge: its unit and the filled pack
//   AssaultGridHitUnit     one tray's layer of a skill cell's hit count
// They name the board's trays by plain pointer: a board's run objects live and die together.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/core/values/LayeredCrowd.h"
#include "game/fight/machine/ChaSkillGrid.h"
#include "game/fight/machine/charge/LuEnergyPack.h"

class AssaultChargeTray;

class AssaultGridUnit {
public:
    explicit AssaultGridUnit(ChaSkillGrid* skillGrid) : mSkillGrid(skillGrid) {}
    AssaultGridUnit(const AssaultGridUnit&) = delete;
    AssaultGridUnit& operator=(const AssaultGridUnit&) = delete;

    // Adds the tray unless it is listed; true when it was added.
    bool Enter(AssaultChargeTray* tray);
    void Exit(AssaultChargeTray* tray);

    ChaSkillGrid* skillGrid() const { return mSkillGrid.get(); }
    const std::vector<AssaultChargeTray*>& assaultList() const { return mAssaultList; }

private:
    engine::Ref<ChaSkillGrid> mSkillGrid;
    std::vector<AssaultChargeTray*> mAssaultList;
};

struct AssaultGridUnitActive {
    AssaultGridUnit* mGridUnit = nullptr;
    std::shared_ptr<LuEnergyPack> mEnergyPack;
};

struct AssaultGridHitUnit {
    engine::Ref<ChaGridBase> mGrid;
    std::shared_ptr<intlv> mvalue;
};
