// The weapon records of the item factory.

#include "game/data/factory/GameTool_CreateFactory.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/affix/MHAffixUpgrade.h"
#include "game/data/factory/FactoryRolls.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/tables/TableNumber.h"

namespace {

// The last index of the three tables below. A higher limit needs a further entry in each of them,
// or ByQuality answers zero for the new quality.
constexpr int kMaxWeaponQuality = 5;
// By quality 0..5: the extra energy, the chance (percent) of one more, the extra-hit chance.
constexpr std::array<int, 6> kBaseEnergy{0, 1, 2, 3, 4, 4};
constexpr std::array<float, 6> kMoreEnergyChance{0, 25, 25, 35, 35, 85};
constexpr std::array<float, 6> kAppendPb{0.0f, 0.0f, 0.2f, 0.5f, 1.0f, 1.5f};

// The table entry of a quality, or zero outside the table. The bound check matters because the
// forced-quality Packweapon hands its stars on unclamped.
template <typename T, std::size_t N>
T ByQuality(const std::array<T, N>& table, int quality) {
    return quality >= 0 && quality < static_cast<int>(N) ? table[static_cast<std::size_t>(quality)]
                                                         : T();
}

// The number of weapon cells that share the attack. It is at least 1, also without the level data,
// so AccWeaponAtk can divide by it unguarded.
int WeaponCells(int level) {
    MHGlobalData* data = MHGlobalData::instance();
    const int count =
        data && data->mLevelReward ? data->mLevelReward->GetMaxMachineWeaponCount(1, level) : 1;
    return std::max(1, count);
}

// Needs _quality to be set already: without the affix module, only a record of quality above 0
// logs the loss.
void FillAffixes(BagWeaponSaveStruct& save) {
    if (MHAffixUpgrade* affixes = MHAffixUpgrade::instance()) {
        affixes->FillAffix(save);
    } else if (save._quality > 0) {
        engine::Debug::LogError("GameTool_CreateFactory: no affix module; " + save._resName +
                                " gets no affixes");
    }
}

// The decimal integer of `text`, or nothing.
std::optional<int> Decimal(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, so "3x" gives nothing, as does a number too large
    // for int. A minus sign is accepted; the caller clamps the negative value.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    return value;
}

}  // namespace

// The start of every other packer here. The fields not set below keep the defaults of the struct.
BagWeaponSaveStruct GameTool_CreateFactory::Packweapon(const std::string& name, int /*stars*/,
                                                       int level, int intensify) {
    BagWeaponSaveStruct save;
    save._Guid = ToolCore::GetGuid();
    save._resName = name;
    save._isNew = true;
    save._level = level;
    save._intensifylevel = intensify;
    return save;
}

// A worked roll: attack bounds 100 and 200 with f = 0.6 give power 160. With fufiex_skillquality
// 0.25 that becomes 128; with fufiex_skillcore 0.25 and 4 cells the share is 0.8 / 4 = 0.2, so
// 25.6 remains. A last divisor of 1 passes 25.6 on to TruncToInt. A negative setQualit rolls the
// band, any other value forces it.
int GameTool_CreateFactory::AccWeaponAtk(int level, int setQualit, int& outstep) {
    outstep = 0;
    const MapDesign* map = nullptr;
    const fightingCapacity* row = nullptr;
    if (!FactoryRolls::Tables(level, map, row)) return 0;
    // Drawn even when setQualit forces the step, so forced and rolled weapons take the same number
    // of draws here.
    const float r = engine::Random::value();
    int step = setQualit < 0 ? ToolCore::GetStepInArrayAcc(row->fve_relative_prob, r) : setQualit;
    const std::vector<float>& bands = row->fve_relative;
    // Keeps the index below valid for a forced step past the list. outstep gets the clamped step,
    // which the map overload of Packweapon uses as the weapon's quality.
    step = FactoryRolls::ClampStep(step, bands.size());
    outstep = step;
    if (bands.empty()) {
        engine::Debug::LogError("GameTool_CreateFactory: fightingCapacity " +
                                std::to_string(level) + " has no fve_relative; attack 0");
        return 0;
    }
    // Each entry is the upper end of its band and the entry before it the lower end; band 0 starts
    // at 0. With {0.2, 0.5}, step 1 draws f between 0.2 and 0.5.
    const float low = step >= 1 ? bands[static_cast<std::size_t>(step) - 1] : 0.0f;
    const float f = engine::Random::Range(low, bands[static_cast<std::size_t>(step)]);
    const float power = f * static_cast<float>(map->atkPower_hight - map->atkPower_low) +
                        static_cast<float>(map->atkPower_low);
    const float quality = FactoryRolls::Divide(power, 1.0f + row->fufiex_skillquality,
                                               "AccWeaponAtk", "1 + fufiex_skillquality");
    const float core = FactoryRolls::Divide(1.0f, 1.0f + row->fufiex_skillcore, "AccWeaponAtk",
                                            "1 + fufiex_skillcore");
    const float share = core / static_cast<float>(WeaponCells(level));
    const float attack =
        FactoryRolls::Divide(quality * share, 1.0f + row->wintensify_fixed + row->fufiex_affix,
                             "AccWeaponAtk", "1 + wintensify_fixed + fufiex_affix");
    return TableNumber::TruncToInt(attack, "AccWeaponAtk");
}

// Quality 3 gives 3 extra energy and a 35 percent chance of a fourth; quality 5 gives 4 and an 85
// percent chance of a fifth.
void GameTool_CreateFactory::GenWeaponQuality(BagWeaponSaveStruct& save, int quality) {
    save._quality = quality;
    const bool more = ToolCore::GetRandomHit(100.0f, ByQuality(kMoreEnergyChance, quality));
    save._moreEnergy = ByQuality(kBaseEnergy, quality) + (more ? 1 : 0);
}

// Without a definition of that name the record keeps the search index it came with.
void GameTool_CreateFactory::GenWeaponSerch(BagWeaponSaveStruct& save) {
    const LR_WeaponCell* cell = GameTool_Resource::GetLocalRes_Weapon(save._resName);
    if (!cell) return;
    save._searchIndex = engine::Random::Range(0, static_cast<int>(cell->_SearchSys.size()));
}

// Derived from _quality alone, so it has to run again after the quality changes; quality 3 gives
// 0.5.
void GameTool_CreateFactory::reCountPb(BagWeaponSaveStruct& save) {
    save._appendpb = ByQuality(kAppendPb, save._quality);
}

// The level is only recorded; droplevel picks the attack tables. stars should be 0 or more, since
// a negative value makes AccWeaponAtk roll its band while the quality keeps the negative number.
// The band written to step is not needed here.
BagWeaponSaveStruct GameTool_CreateFactory::Packweapon(const std::string& name, int stars,
                                                       int level, int droplevel, int intensify) {
    BagWeaponSaveStruct save = Packweapon(name, stars, level, intensify);
    save._droplevel = droplevel;
    int step = 0;
    save._baseAtk = static_cast<float>(AccWeaponAtk(droplevel, stars, step));
    GenWeaponQuality(save, stars);
    GenWeaponSerch(save);
    FillAffixes(save);
    return save;
}

// The attack roll must come first, because its band becomes the quality. Band 4 under a ceiling of
// 3 gives quality 3 with the attack of band 4; with missing tables, both attack and quality are 0.
BagWeaponSaveStruct GameTool_CreateFactory::Packweapon(const std::string& name, int level,
                                                       const MapDesign& map, int intensify) {
    BagWeaponSaveStruct save = Packweapon(name, 0, level, intensify);
    save._droplevel = map.totalMapIndex;
    int step = 0;
    save._baseAtk = static_cast<float>(AccWeaponAtk(map.totalMapIndex, -1, step));
    GenWeaponQuality(
        save, std::min({step, FactoryRolls::QualityCeiling(map.totalMapIndex), kMaxWeaponQuality}));
    GenWeaponSerch(save);
    FillAffixes(save);
    return save;
}

std::optional<BagWeaponSaveStruct> GameTool_CreateFactory::PackweaponFReward(
    const std::string& weapon, int dlevel) {
    std::vector<std::string_view> fields;
    std::string_view rest = weapon;
    // Cuts at each comma, and the rest after the last one is added below. A trailing comma
    // therefore adds an empty fifth field and the text is refused. The views point into weapon,
    // which outlives them.
    for (std::size_t comma = rest.find(','); comma != std::string_view::npos;
         comma = rest.find(',')) {
        fields.push_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    fields.push_back(rest);
    // The size test guards the index: with any other field count all three numbers stay empty and
    // the check below refuses the text.
    const std::optional<int> quality = fields.size() == 4 ? Decimal(fields[1]) : std::nullopt;
    const std::optional<int> level = fields.size() == 4 ? Decimal(fields[2]) : std::nullopt;
    const std::optional<int> intensify = fields.size() == 4 ? Decimal(fields[3]) : std::nullopt;
    if (!quality || !level || !intensify || fields[0].empty()) {
        engine::Debug::LogError("GameTool_CreateFactory: reward weapon \"" + weapon +
                                "\" is not \"<name>,<quality>,<level>,<intensify>\"");
        return std::nullopt;
    }
    constexpr int kMaxCount = 100000;
    // The int after the level selects the overload with a drop level.
    // "deploy_weapon_steelgrain,9,10,2" becomes quality 5, level 10, enhancement 2.
    return Packweapon(std::string(fields[0]), std::clamp(*quality, 0, kMaxWeaponQuality),
                      std::clamp(*level, 0, kMaxCount), dlevel,
                      std::clamp(*intensify, 0, kMaxCount));
}

// stars is stored as the quality without a range check, and the attack and affix steps are not
// run.
BagWeaponSaveStruct GameTool_CreateFactory::PackweaponNoAffix(const std::string& name, int stars,
                                                              int level, int intensify) {
    BagWeaponSaveStruct save = Packweapon(name, stars, level, intensify);
    save._isNew = false;
    save._quality = stars;
    return save;
}
