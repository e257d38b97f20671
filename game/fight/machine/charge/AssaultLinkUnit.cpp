/*
 * Ties one link's line and skill cell to the trays charging through it. Enter and Exit keep the
 * tray list and pass each tray on to the cell's unit, while Update draws the fill. The attack
 * chain's calls go straight to the skill cell.
 */
#include "game/fight/machine/charge/AssaultLinkUnit.h"

#include <algorithm>

AssaultLinkUnit::AssaultLinkUnit(ChaGridBase* from, ChaGridBase* to, ChaLinkLine* line,
                                 AssaultGridUnit* toGridUnit)
    : mFrom(from),
      mTo(to),
      mToSkill(dynamic_cast<ChaSkillGrid*>(to)),
      mLine(line),
      mtoGridUnit(toGridUnit) {}

void AssaultLinkUnit::Enter(AssaultChargeTray* tray) {
    // Only the listing is guarded; a tray entering again still restarts the line and the fill.
    if (std::find(mAssaultList.begin(), mAssaultList.end(), tray) == mAssaultList.end()) {
        mAssaultList.push_back(tray);
    }
    if (mLine) mLine->SetLine(true);
    if (mToSkill) mToSkill->ChargeDown();
    if (mtoGridUnit) mtoGridUnit->Enter(tray);
    mCacheEnergy = 0.0f;
    mShowState = 0;
}

void AssaultLinkUnit::Update() {
    if (mShowState == 0 && mToSkill) {
        // Keeps the line from falling back: after 0.6, a rate of 0.2 still shows 0.6.
        mCacheEnergy = std::max(mCacheEnergy, mToSkill->GetEnergyRate(this));
    }
    if (mLine) mLine->SetLineValue(mCacheEnergy);
}

void AssaultLinkUnit::Exit(AssaultChargeTray* tray) {
    const auto listed = std::find(mAssaultList.begin(), mAssaultList.end(), tray);
    // A second Exit of the same tray ends here, so it cannot release the line again.
    if (listed == mAssaultList.end()) return;
    mAssaultList.erase(listed);
    if (mAssaultList.empty()) {
        mShowState = 1;
        ExitShow(tray);
    }
    if (mtoGridUnit) mtoGridUnit->Exit(tray);
}

void AssaultLinkUnit::ExitShow(AssaultChargeTray* /*tray*/) {
    if (!mAssaultList.empty()) return;
    // The line stays shown here, so hiding it takes a later call.
    if (mToSkill && mToSkill->ChargeState(this) == 1) return;
    if (mLine) mLine->SetLine(false);
}

std::shared_ptr<LuEnergyPack> AssaultLinkUnit::GetEnergyPack() {
    return mToSkill ? mToSkill->GetAndCreateCanChargeEnergyPack(this) : nullptr;
}

void AssaultLinkUnit::SkillChargeUp() {
    if (mToSkill) mToSkill->ChargeUp();
}

void AssaultLinkUnit::RunActive() {
    if (!mToSkill) return;
    mToSkill->RunActive();
    // Greys the cell again after SkillChargeUp had lit it.
    mToSkill->ChargeDown();
}

void AssaultLinkUnit::RunUnActive() {
    if (mToSkill) mToSkill->RunUnActive();
}

void AssaultLinkUnit::Trigger() {
    if (mLine) mLine->StopEft();
}
