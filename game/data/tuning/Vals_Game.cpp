/*
 * Answers quality and price questions from the lists of the shared tuning object. The getters by
 * quality differ only in the list they hand to TuningList, which gives the last entry past the
 * end, and zero with an error line for a negative index or empty list.
 */
#include "game/data/tuning/Vals_Game.h"

#include "engine/reflect/Reflect.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/tuning/TuningList.h"
#include "game/data/tuning/TuningObject.h"

CF_REFLECT(Vals_Game);

Vals_Game* Vals_Game::Inst() {
    return TuningObject<Vals_Game>::Inst(kPath);
}

const ChargeFormationStruct* Vals_Game::GetChargeFormation(const std::string& name) const {
    for (const ChargeFormationStruct& formation : mChargeFormations) {
        // The pointer is into mChargeFormations, so it holds only while that list is unchanged.
        if (formation._name == name) return &formation;
    }
    return nullptr;
}

float Vals_Game::GetWeaponQualitToAtk(int quality) const {
    return TuningList::AtOrLast(mWeaponQualitToAtk, quality, "Vals_Game.mWeaponQualitToAtk");
}

int Vals_Game::GetWeaponChipDrop(int quality) const {
    return TuningList::AtOrLast(mWeaponChipDrop, quality, "Vals_Game.mWeaponChipDrop");
}

int Vals_Game::GetBreakChipDrop(int quality) const {
    return TuningList::AtOrLast(mBreakChipDrop, quality, "Vals_Game.mBreakChipDrop");
}

int Vals_Game::GetUpgradeCost(int quality) const {
    return TuningList::AtOrLast(mWeaponUpgradeCost, quality, "Vals_Game.mWeaponUpgradeCost");
}

int Vals_Game::GetBreakCost(int quality) const {
    return TuningList::AtOrLast(mWeaponBreakCost, quality, "Vals_Game.mWeaponBreakCost");
}

int Vals_Game::GetMaxQualitFromLevel(int level) const {
    int quality = 0;
    for (std::size_t i = 0; i < mWeaponQualitLevel.size(); ++i) {
        // The last threshold met wins: with {1, 10, 20}, level 12 meets indices 0 and 1 and gives
        // 1.
        if (level >= mWeaponQualitLevel[i]) quality = static_cast<int>(i);
    }
    return quality;
}

std::int64_t Vals_Game::GetWeaponTotalCost(const BagWeaponSaveStruct& save) {
    // Summed in 64 bits, as many enhancement prices together can pass int's range.
    std::int64_t total = 0;
    for (int n = 1; n <= save._intensifylevel; ++n) {
        total += GameTool_Vals::GetWeaponUpgradeMoney(save, n);
    }
    return total;
}
