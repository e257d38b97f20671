#pragma once
// The energy of the charge machine's skill cells. A skill cell takes energy in packs, each bound
// to one link into the cell and made of as many energy cells (LinkUnitEnergy) as the cell's pack
// size; a charge tray fills a pack cell by cell, one energy point per cell, and a skill cell
// whose pack is full is activated for the tray's coming attack.
//
//   LinkUnitEnergy cell;
//   float rest = cell.Fill(rate, dt);  // rate in fills per second, dt in seconds
//
// A pack outlives the charge that began it and may be shared: every tray that fills through the
// pack's link while it is open enters it (a tray may enter it more than once), and the attack
// chain reads the number of holders as its share count. A full pack that its last holder leaves
// is dropped by its skill cell. Packs belong to their skill cell (ChaSkillGrid); the trays and
// attack chains of the board hold them too, so they are shared.

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

class AssaultChargeTray;
class AssaultLinkUnit;
class ChaSkillGrid;

class LinkUnitEnergy {
public:
    // Adds rate × dt to a cell below 1 and returns what ran over 1 when it crossed 1 (the cell
    // keeps its value above 1), else `rate`; a cell already at 1 or more returns `rate` as it is.
    // The tray hands the overflow on to the next pack's first cell as a rate.
    float Fill(float rate, float dt);
    bool isCharge() const { return mRunFloat >= 1.0f; }
    float value() const { return mRunFloat; }

private:
    float mRunFloat = 0.0f;
};

class LuEnergyPack {
public:
    // A pack of `count` empty cells for the skill cell, bound to the link; `index` is the
    // cell's pack counter at creation.
    LuEnergyPack(ChaSkillGrid& parent, AssaultLinkUnit* link, unsigned index, int count);
    LuEnergyPack(const LuEnergyPack&) = delete;
    LuEnergyPack& operator=(const LuEnergyPack&) = delete;

    // Adds the tray to the holders, also when it holds the pack already.
    void Enter(AssaultChargeTray* tray);
    // Takes one of the tray's entries out, when it has one; a full pack that no tray holds then
    // leaves its skill cell.
    void Exit(AssaultChargeTray* tray);
    int GetShareCount() const { return static_cast<int>(mAssaultChargeTrays.size()); }
    // Every cell at 1 or more (true for a pack of no cells).
    bool isChargeOver() const;
    // The first cell below 1, or null.
    LinkUnitEnergy* GetCanCharge();
    // The mean fill of the cells, 0 for none.
    float MeanFill() const;

    ChaSkillGrid* parent() const { return mParent.get(); }
    AssaultLinkUnit* bindLink() const { return mBingLink; }
    unsigned index() const { return mIndex; }
    const std::vector<LinkUnitEnergy>& Energys() const { return mEnergys; }
    const std::vector<AssaultChargeTray*>& _AssaultChargeTray() const {
        return mAssaultChargeTrays;
    }

private:
    engine::Ref<ChaSkillGrid> mParent;
    AssaultLinkUnit* mBingLink;  // compared, never followed: the board's link units
    unsigned mIndex;
    std::vector<LinkUnitEnergy> mEnergys;
    std::vector<AssaultChargeTray*> mAssaultChargeTrays;
};
