// The attack, extra-hit, enhancement, price and decomposition formulas of GameTool_Vals.

#include "game/data/formula/GameTool_Vals.h"

#include <algorithm>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/save/GameSave_Common.h"
#include "game/data/tables/TableNumber.h"
#include "game/data/tuning/Vals_Game.h"

namespace {

// Works out weapon attack, extra hits, enhancement odds and prices, and the money for decomposing
// a weapon or skill. The attack methods combine the save record with the cell's cycle and, where
// the player counts, PlayerAddition. Money values read the row GetFightValue finds for the drop
// level, while chip prices read the tuning through Game; either one missing gives 0. Nothing is
// kept between calls, so a result follows the save and tables as they stand.
constexpr float kIntensifyStep = 0.015f;  // attack share of one enhancement level

// Attack is scaled up by this time and GetWeaponDPS divides by it again, so both must use the same
// sum.
float Cycle(const LR_WeaponCell& cell) {
    return cell._ChargeTime + cell._CoolTime;
}

int PlayerAddition(const LR_WeaponCell& cell) {
    const PlayerSaveStruct& player = GameSave_Common::instance()->mPlayerSave;
    // Every harm type other than physics takes the element bonus.
    return cell._harmType == eGameHarmType::physics ? player.mAddphysics : player.mAddelement;
}

// Half of the row's two efficiencies: enemies a minute per second of fighting, as the
// decomposition values read it. 0 when the row lists fewer than two.
float Efficiency(const fightingCapacity& row) {
    if (row.fvefficient.size() < 2) return 0.0f;
    return (row.fvefficient[0] + row.fvefficient[1]) * 0.5f;
}

const Vals_Game* Game() {
    const Vals_Game* game = Vals_Game::Inst();
    if (!game) engine::Debug::LogError("GameTool_Vals: no Vals_Game tuning; prices are 0");
    return game;
}

}  // namespace

// Only writes the line; the caller must itself return or use the result it names here.
void GameTool_Vals::ReportZeroDivision(std::string_view operation, std::string_view what,
                                       std::string_view result) {
    engine::Debug::LogError("GameTool_Vals: " + std::string(operation) + " divides by zero (" +
                            std::string(what) + "); " + std::string(result) + " is used");
}

const fightingCapacity* GameTool_Vals::GetFightValue(int level) {
    MHGlobalData* data = MHGlobalData::instance();
    if (!data || !data->mFightValueMgr) {
        engine::Debug::LogError("GameTool_Vals: no global data module");
        return nullptr;
    }
    return data->mFightValueMgr->GetFightValue(level);
}

int GameTool_Vals::GetAtkFromWeapon(const LR_WeaponCell& cell, const BagWeaponSaveStruct& save) {
    // A _baseAtk of 101 with a cycle of 2 gives x = 202; level 10 adds 15 percent, 30.3, and 232.3
    // is cut to 232.
    const float x = save._baseAtk * Cycle(cell);
    return TableNumber::TruncToInt(
        x + x * (static_cast<float>(save._intensifylevel) * kIntensifyStep), "GetAtkFromWeapon");
}

int GameTool_Vals::GetWeaponSingleAtk(const LR_WeaponCell& cell, const BagWeaponSaveStruct& save) {
    return GetAtkFromWeapon(cell, save) + PlayerAddition(cell);
}

void GameTool_Vals::GetWeaponShowAtkValues(const LR_WeaponCell& cell,
                                           const BagWeaponSaveStruct& save, int& base, int& add) {
    // The enhancement below is taken from this truncated base, so the total can differ from
    // GetWeaponSingleAtk. With _baseAtk 10.5, cycle 1.8, level 20 and a bonus of 7, base is 18 and
    // total 30 (add 12), while GetWeaponSingleAtk gives 24 + 7 = 31.
    base = TableNumber::TruncToInt(save._baseAtk * Cycle(cell), "GetWeaponShowAtkValues base");
    const float fbase = static_cast<float>(base);
    const int total =
        TableNumber::TruncToInt(static_cast<float>(save._intensifylevel) * kIntensifyStep * fbase +
                                    fbase + static_cast<float>(PlayerAddition(cell)),
                                "GetWeaponShowAtkValues total");
    add = total - base;
    // A negative player bonus can pull the total under the base. Base 18 with a bonus of -5 at
    // level 0 is returned as 13 and 0, so add never goes below 0.
    if (total < base) {
        base = total;
        add = 0;
    }
}

int GameTool_Vals::GetWeaponDPS(int addAtks, const LR_WeaponCell& cell,
                                const BagWeaponSaveStruct& save) {
    const float cycle = Cycle(cell);
    if (cycle == 0.0f) {
        ReportZeroDivision("GetWeaponDPS", "the cycle of " + save._resName, "0");
        return 0;
    }
    return TableNumber::TruncToInt(static_cast<float>(addAtks) / cycle, "GetWeaponDPS");
}

// Leaves out the cycle and the player's bonus, so the result must not be compared with one from
// GetAtkFromWeapon.
int GameTool_Vals::GetWeaponCompareAtk(const LR_WeaponCell& /*cell*/,
                                       const BagWeaponSaveStruct& save) {
    const float atk = save._baseAtk;
    return TableNumber::TruncToInt(
        atk + atk * (static_cast<float>(save._intensifylevel) * kIntensifyStep),
        "GetWeaponCompareAtk");
}

// Returns a share, not an attack amount: 10 levels give about 0.15.
float GameTool_Vals::GetWeaponIntensifyUp(float intensify) {
    return intensify * kIntensifyStep;
}

int GameTool_Vals::GetWeaponAffixEnergy(const BagWeaponSaveStruct& save) {
    MHAffixUpgrade* affixes = MHAffixUpgrade::instance();
    if (!affixes) return 0;
    int energy = 0;
    for (const AffixSaveStruct& affix : save._affixs) {
        const AffixJsonTray* tray = affixes->GetSavedAffixJsonTray(affix);
        if (tray && tray->eProperty == eAffixSubProperty::weaponenergyadd) {
            // Each value is cut before it is added, so two affixes of 1.6 give 2, not 3.
            energy += TableNumber::TruncToInt(affix._compressValue, affix._resName);
        }
    }
    return energy;
}

void GameTool_Vals::GenAppendPb(float appendPb, int& count, float& morepb) {
    // Floor, not plain truncation, keeps morepb from going negative: -0.25 gives count -1 and
    // morepb 0.75.
    count = TableNumber::TruncToInt(engine::Mathf::Floor(appendPb), "GenAppendPb");
    morepb = appendPb - static_cast<float>(count);
}

int GameTool_Vals::GenAppendCount(float appendPb) {
    int count = 0;
    float more = 0.0f;
    GenAppendPb(appendPb, count, more);
    // A whole number skips the draw. A value of 2.3 gives 2 hits, or 3 with a chance of 0.3.
    if (more > 0.0f && ToolCore::GetRandomHit(1.0f, more)) ++count;
    return count;
}

float GameTool_Vals::GetWeaponUpgradeprobability(const BagWeaponSaveStruct& save) {
    // Integer division makes bands of five levels: 5 to 9 give 0.8 and 25 to 29 give 0.2, while 0
    // to 4 fall to the default.
    switch (save._intensifylevel / 5) {
        case 1:
            return 0.8f;
        case 2:
            return 0.65f;
        case 3:
            return 0.5f;
        case 4:
            return 0.35f;
        case 5:
            return 0.2f;
        default:
            return 0.95f;
    }
}

// The band comes from the intensifylevel argument, not from the level stored in save, which
// supplies only the drop level.
std::int64_t GameTool_Vals::GetWeaponUpgradeMoney(const BagWeaponSaveStruct& save,
                                                  int intensifylevel) {
    const fightingCapacity* row = GetFightValue(save._droplevel);
    if (!row) return 0;
    const int step = intensifylevel / 5;
    const std::int64_t factor = step >= 1 && step <= 5 ? step + 1 : 1;
    // Multiplying before dividing keeps the remainder: loot_money 33 at level 7 has factor 2 and
    // costs 66 / 5 = 13, where dividing first would give 12. The 64-bit factor widens the product.
    return factor * row->loot_money / 5;
}

int GameTool_Vals::GetWeaponUpgradeMaxIntensify(int quality) {
    return quality >= 1 && quality <= 5 ? 5 * quality + 5 : 5;
}

int GameTool_Vals::GetRandomAffixCount(int weaponLevel) {
    const Vals_Game* game = Game();
    if (!game) return 0;
    // Level 2 still costs the same as level 1, since the factor is then 1; level 4 costs three
    // times as much.
    return weaponLevel < 2 ? game->mRandomAffixCost : game->mRandomAffixCost * (weaponLevel - 1);
}

int GameTool_Vals::GetWeaponUpgradeChip(int weaponLevel, int /*nextintensify*/, int quality) {
    const Vals_Game* game = Game();
    if (!game) return 0;
    const int unit = game->GetUpgradeCost(quality);
    // From level 2 the tuning rate applies as well, so level 2 costs unit times rate. A unit of 10
    // with a rate of 2 costs 60 at level 4.
    return weaponLevel < 2 ? unit : unit * (weaponLevel - 1) * game->mWeaponChipLevelUpDropRate;
}

int GameTool_Vals::GetWeaponBreakChip(int weaponLevel, int /*nextintensify*/, int quality) {
    const Vals_Game* game = Game();
    if (!game) return 0;
    const int unit = game->GetBreakChipDrop(quality);
    // Same curve as GetWeaponUpgradeChip but with its own unit and rate, so changing one side's
    // tuning does not move the other.
    return weaponLevel < 2 ? unit : unit * (weaponLevel - 1) * game->mBreakChipLevelUpDropRate;
}

int GameTool_Vals::GetRoleAtkAdd(int _RoleLevel) {
    // A steady 50 a level plus a jump of 500 at every tenth level, which the integer division
    // below makes: level 25 gives 1250 + 1000 = 2250.
    return TableNumber::TruncToInt(static_cast<float>(_RoleLevel) / 10.0f * 500.0f,
                                   "GetRoleAtkAdd") +
           _RoleLevel / 10 * 500;
}

std::int64_t GameTool_Vals::GetRoleUpgradeMoney(int _RoleLevel) {
    // Levels 0 to 9 cost 100 and each further ten adds 100, so level 25 costs 300.
    return static_cast<std::int64_t>(_RoleLevel / 10) * 100 + 100;
}

int GameTool_Vals::ResolveWeapon(const BagWeaponSaveStruct& save) {
    const fightingCapacity* row = GetFightValue(save._droplevel);
    if (!row) return 0;
    const std::int64_t cost = Vals_Game::GetWeaponTotalCost(save);
    // The 64-bit cost is clamped before the cast, so a huge total stops at the int limit instead
    // of wrapping.
    const int total = static_cast<int>(std::clamp<std::int64_t>(
        cost, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    float money = 0.0f;
    const float e = Efficiency(*row);
    // Also reached when the row lists fewer than two efficiencies. Only the money part is lost;
    // the share of the enhancement cost is still paid.
    if (e == 0.0f) {
        ReportZeroDivision("ResolveWeapon",
                           "the efficiency of level " + std::to_string(save._droplevel),
                           "a money part of 0");
    } else {
        // Efficiencies 4 and 8 give e = 6 and a period of 10. With loot_money 1000 the money part
        // is 20, and a total cost of 303 adds 181.8, so the result is 201.
        const float period = 60.0f / e;
        money = static_cast<float>(row->loot_money) * 0.4f / period * 0.5f;
    }
    return TableNumber::TruncToInt(money + static_cast<float>(total) * 0.6f, "ResolveWeapon");
}

int GameTool_Vals::ResolveSkill(const BagSkillSaveStruct& save) {
    const fightingCapacity* row = GetFightValue(save._droplevel);
    if (!row) return 0;
    const float e = Efficiency(*row);
    // Unlike ResolveWeapon there is no cost part to fall back on, so the whole value is 0.
    if (e == 0.0f) {
        ReportZeroDivision("ResolveSkill",
                           "the efficiency of level " + std::to_string(save._droplevel), "0");
        return 0;
    }
    const float period = 60.0f / e;
    // With loot_money 1050 and a period of 10 this is 10.5, cut to 10.
    return TableNumber::TruncToInt(static_cast<float>(row->loot_money) * 0.1f / period,
                                   "ResolveSkill");
}
