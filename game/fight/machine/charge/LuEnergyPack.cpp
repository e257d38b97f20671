/*
 * Fills a pack's energy cells in order and keeps the list of trays holding it. GetCanCharge yields
 * the first open cell for Fill, until isChargeOver finds none open. Exit uses that same test to
 * decide whether the pack leaves its skill cell.
 */
#include "game/fight/machine/charge/LuEnergyPack.h"

#include <algorithm>
#include <numeric>

#include "game/fight/machine/ChaSkillGrid.h"

float LinkUnitEnergy::Fill(float rate, float dt) {
    if (mRunFloat >= 1.0f) return rate;
    mRunFloat += rate * dt;
    // From 0.9, rate 2 and dt 0.1 give 1.1 and return 0.1; landing exactly on 1 returns the rate.
    if (mRunFloat > 1.0f) return mRunFloat - 1.0f;
    return rate;
}

// A negative count is raised to 0, as it would otherwise convert to a huge vector size.
LuEnergyPack::LuEnergyPack(ChaSkillGrid& parent, AssaultLinkUnit* link, unsigned index, int count)
    : mParent(&parent), mBingLink(link), mIndex(index), mEnergys(std::max(0, count)) {}

void LuEnergyPack::Enter(AssaultChargeTray* tray) {
    mAssaultChargeTrays.push_back(tray);
}

void LuEnergyPack::Exit(AssaultChargeTray* tray) {
    const auto held = std::find(mAssaultChargeTrays.begin(), mAssaultChargeTrays.end(), tray);
    if (held != mAssaultChargeTrays.end()) mAssaultChargeTrays.erase(held);
    // The removal stays the last step, because the skill cell may give up its hold on this pack
    // there.
    if (mAssaultChargeTrays.empty() && isChargeOver() && mParent) {
        mParent->RemoveLuEnergyPack(this);
    }
}

bool LuEnergyPack::isChargeOver() const {
    return std::all_of(mEnergys.begin(), mEnergys.end(),
                       [](const LinkUnitEnergy& cell) { return cell.isCharge(); });
}

LinkUnitEnergy* LuEnergyPack::GetCanCharge() {
    const auto open = std::find_if(mEnergys.begin(), mEnergys.end(),
                                   [](const LinkUnitEnergy& cell) { return !cell.isCharge(); });
    return open == mEnergys.end() ? nullptr : &*open;
}

float LuEnergyPack::MeanFill() const {
    if (mEnergys.empty()) return 0.0f;
    const float sum = std::accumulate(
        mEnergys.begin(), mEnergys.end(), 0.0f,
        [](float total, const LinkUnitEnergy& cell) { return total + cell.value(); });
    return sum / static_cast<float>(mEnergys.size());
}
