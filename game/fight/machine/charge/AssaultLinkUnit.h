#pragma once
// The run form of one link line of the machine for one board (one per line, made by the machine
// runner): the two cells, the line view, the skill cell's unit, the trays whose charge path holds
// the link, and the fill the line shows.
//
// While trays fill through it (mShowState 0) the line shows the highest mean fill the link's
// open pack has reached since the last tray entered; once the last tray has left (mShowState 1)
// the fill stays, and the line is released (faded out) as soon as no pack of the link is still
// filling. The attack chain calls RunActive when the skill cell's vessel fires, RunUnActive and
// ExitShow when it ends.
//
// A link is expected to end in a skill cell (the machine templates hold no other); one that ends
// elsewhere has no skill cell: it makes no pack and its cell operations do nothing.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/fight/machine/ChaLinkLine.h"
#include "game/fight/machine/ChaSkillGrid.h"
#include "game/fight/machine/charge/AssaultGridUnit.h"
#include "game/fight/machine/charge/LuEnergyPack.h"

class AssaultChargeTray;

class AssaultLinkUnit {
public:
    AssaultLinkUnit(ChaGridBase* from, ChaGridBase* to, ChaLinkLine* line,
                    AssaultGridUnit* toGridUnit);
    AssaultLinkUnit(const AssaultLinkUnit&) = delete;
    AssaultLinkUnit& operator=(const AssaultLinkUnit&) = delete;

    void Init(AssaultGridUnit* toGridUnit) { mtoGridUnit = toGridUnit; }

    // Adds the tray unless listed, shows the line, greys the skill cell, enters the cell's unit
    // and starts the shown fill again from 0.
    void Enter(AssaultChargeTray* tray);
    // Takes a listed tray out; the last one out releases the line (ExitShow).
    void Exit(AssaultChargeTray* tray);
    void Update();
    // Hides the line when no tray holds the link and no pack of it is filling.
    void ExitShow(AssaultChargeTray* tray);
    // The skill cell's open pack of this link, made when there is none; null without a skill
    // cell.
    std::shared_ptr<LuEnergyPack> GetEnergyPack();
    // The skill cell lights up (its pack filled).
    void SkillChargeUp();
    void RunActive();
    void RunUnActive();
    // Stops the line's moving effect.
    void Trigger();

    ChaGridBase* from() const { return mFrom.get(); }
    ChaGridBase* to() const { return mTo.get(); }
    ChaSkillGrid* toSkill() const { return mToSkill.get(); }
    ChaLinkLine* line() const { return mLine.get(); }
    AssaultGridUnit* toGridUnit() const { return mtoGridUnit; }
    const std::vector<AssaultChargeTray*>& assaultList() const { return mAssaultList; }
    float cacheEnergy() const { return mCacheEnergy; }
    int showState() const { return mShowState; }

private:
    engine::Ref<ChaGridBase> mFrom;
    engine::Ref<ChaGridBase> mTo;
    engine::Ref<ChaSkillGrid> mToSkill;
    engine::Ref<ChaLinkLine> mLine;
    AssaultGridUnit* mtoGridUnit;
    std::vector<AssaultChargeTray*> mAssaultList;
    float mCacheEnergy = 0.0f;
    int mShowState = 0;
};
