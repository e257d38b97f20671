/*
 * Loads the four JSON tables into ContentTables and checks their rows: keys must be unique, lists
 * long enough, and names must lead to existing definitions or enum values. ContentTables::Load has
 * to run before TableRules::Check, which works on the rows in memory and reads no table itself. A
 * table that fails to load stays empty, so its row checks find nothing to do, though the affix
 * pools are then reported as empty. Bad rows do not stop a check: each problem is added to the
 * fault list and the next row follows.
 */
#include "game/data/check/TableRules.h"

#include <charconv>
#include <functional>
#include <map>
#include <string>

#include "engine/assets/ContentValidator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Enums.h"
#include "framework/core/save/JsonRW.h"
#include "game/data/reward/LevelRewardMgr.h"
#include "game/data/tables/FightingValueMgr.h"
#include "game/data/tables/ItemInfoMgr.h"
#include "game/data/tables/JsonTable.h"

namespace {

constexpr const char* kAffixTable = "affixability";

std::string FileOf(std::string_view table) {
    return JsonTable::PathOf(table) + ".json";
}

// Fills rows only when the whole table reads; on either failure they stay as they were and one
// fault is added. ReachRules recognizes both failures by the start of their messages, so a change
// of wording here has to be made there too.
template <typename Row>
void LoadTable(std::string_view table, std::vector<Row>& rows, ContentFaults& faults) {
    const std::string path = JsonTable::PathOf(table);
    if (!engine::Resources::Exists<engine::TextAsset>(path)) {
        faults.Add(FileOf(table), "", "the table is missing");
        return;
    }
    // Has to exist before the text is read and parsed, as the fault below takes its detail from
    // lastError().
    engine::ContentValidator::QuietLog log;
    const std::optional<std::string> text = JsonTable::ReadText(table);
    // Null both when the text cannot be read and when it does not parse as rows, so one test
    // covers the two.
    std::unique_ptr<std::vector<Row>> read =
        text ? JsonRW::DoJsonLoad<std::vector<Row>>(*text) : nullptr;
    if (!read) {
        faults.Add(FileOf(table), "", "does not read as rows: " + log.lastError());
        return;
    }
    rows = std::move(*read);
}

// Every row whose key an earlier row has, as "row <i>": "<described> repeats row <j>".
template <typename Row, typename Key>
void CheckUnique(const std::vector<Row>& rows, const std::string& file,
                 const std::function<Key(const Row&)>& keyOf,
                 const std::function<std::string(const Key&)>& describe, ContentFaults& faults) {
    // Maps each key to the index of the first row that has it.
    std::map<Key, std::size_t> first;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // emplace leaves an existing entry alone, so later repeats all name the first row: with
        // the ids 5, 7, 5, 5, rows 2 and 3 are both reported as repeating row 0.
        const auto [at, added] = first.emplace(keyOf(rows[i]), i);
        if (!added)
            faults.Add(file, "row " + std::to_string(i),
                       describe(at->first) + " repeats row " + std::to_string(at->second));
    }
}

std::string IdOf(int id) {
    return "id " + std::to_string(id);
}
// The quotes keep an empty id, or one with spaces at its ends, visible in the fault.
std::string IdOf(const std::string& id) {
    return "id \"" + id + "\"";
}

// needed is a minimum: with 6 needed, 5 entries are a fault, while 6 or 7 pass.
void CheckLength(std::size_t count, std::size_t needed, const std::string& file,
                 const std::string& field, ContentFaults& faults) {
    if (count >= needed) return;
    faults.Add(file, field,
               std::to_string(count) + " entries; the formulas read " + std::to_string(needed));
}

void CheckCapacity(const ContentTables& tables, ContentFaults& faults) {
    const std::string file = FileOf(FightingValueMgr::kTable);
    CheckUnique<fightingCapacity, int>(
        tables.capacity, file, [](const fightingCapacity& row) { return row.id; },
        [](const int& id) { return IdOf(id); }, faults);
    for (std::size_t i = 0; i < tables.capacity.size(); ++i) {
        const fightingCapacity& row = tables.capacity[i];
        // Ends in a space so that the field name can follow directly, as in "row 3 (id 12)
        // fve_relative". The index is included because ids may repeat.
        const std::string where = "row " + std::to_string(i) + " (" + IdOf(row.id) + ") ";
        // A band per weapon quality 0 to 5; two ends of each averaged or rolled range; a
        // probability per step, at least one.
        CheckLength(row.fve_relative.size(), 6, file, where + "fve_relative", faults);
        CheckLength(row.fvefficient.size(), 2, file, where + "fvefficient", faults);
        CheckLength(row.skilladds.size(), 2, file, where + "skilladds", faults);
        CheckLength(row.fve_relative_prob.size(), 1, file, where + "fve_relative_prob", faults);
        CheckLength(row.skill_qu_prob.size(), 1, file, where + "skill_qu_prob", faults);
    }
}

void CheckWeaponGet(const std::string& text, const std::string& file, const std::string& field,
                    ContentFaults& faults) {
    // Starts with one empty part and adds one per comma, so empty parts are kept: "Bow,3,10,"
    // gives four parts, the last one empty, and fails the number test rather than the count.
    std::vector<std::string> parts{""};
    for (const char c : text) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    // Exactly four parts are needed. Part 0 is the name, so the loop begins at 1, and it stops at
    // the first part that is no number.
    bool numbers = parts.size() == 4;
    for (std::size_t i = 1; numbers && i < parts.size(); ++i) {
        int value = 0;
        const char* last = parts[i].data() + parts[i].size();
        const auto [end, error] = std::from_chars(parts[i].data(), last, value);
        // from_chars may stop early, so end must reach the end of the part: "10x" is refused, as
        // are a leading space or plus sign and a value too large for int. A leading minus is
        // accepted.
        numbers = error == std::errc() && end == last && !parts[i].empty();
    }
    if (!numbers) {
        faults.Add(file, field,
                   "\"" + text + "\" is not \"<weapon>,<quality>,<level>,<intensify>\"");
        return;
    }
    // The weapon is looked up only once the form is right, so a malformed text gives one fault and
    // not two.
    if (auto missing = ContentFaults::WeaponMissing(parts[0])) faults.Add(file, field, *missing);
}

void CheckRewards(const ContentTables& tables, const Vals_Game* game, ContentFaults& faults) {
    const std::string file = FileOf(LevelRewardMgr::kTable);
    using Key = std::pair<int, int>;
    // The key is the section together with the level id, so level 1 of section 1 and level 1 of
    // section 2 do not clash.
    CheckUnique<mainlevelReward, Key>(
        tables.rewards, file,
        [](const mainlevelReward& row) {
            return Key{row.section, row.id};
        },
        [](const Key& key) {
            return "section " + std::to_string(key.first) + " level " + std::to_string(key.second);
        },
        faults);
    for (std::size_t i = 0; i < tables.rewards.size(); ++i) {
        const mainlevelReward& row = tables.rewards[i];
        const std::string where = "row " + std::to_string(i) + " (section " +
                                  std::to_string(row.section) + " level " + std::to_string(row.id) +
                                  ") ";
        // Every entry of the list is checked on its own, and the fault carries its index, so
        // several missing skills in one row are all reported.
        for (std::size_t k = 0; k < row.unlockenchant.size(); ++k) {
            if (auto missing = ContentFaults::SkillMissing(row.unlockenchant[k]))
                faults.Add(file, ContentFaults::Indexed(where + "unlockenchant", k), *missing);
        }
        for (std::size_t k = 0; k < row.weaponunlock.size(); ++k) {
            if (auto missing = ContentFaults::WeaponMissing(row.weaponunlock[k]))
                faults.Add(file, ContentFaults::Indexed(where + "weaponunlock", k), *missing);
        }
        // An empty text means the row gives no weapon, which is no fault.
        if (!row.weaponget.empty())
            CheckWeaponGet(row.weaponget, file, where + "weaponget", faults);
        // Most rows can leave this empty. The continue skips the rest of the loop body, so a check
        // of another field has to be placed above this line.
        if (row.formationunlock.empty()) continue;
        std::string machine;
        int level = 0;
        const std::string field = where + "formationunlock";
        // machine and level are used only after ParseFormation succeeds.
        if (!LevelRewardMgr::ParseFormation(row.formationunlock, machine, level)) {
            faults.Add(file, field,
                       "\"" + row.formationunlock + "\" is not \"<machine>,<machine level>\"");
            continue;
        }
        // This test and the one below are independent: the machine must be listed in the game
        // values, and it must exist at the given level. One row can fail both.
        if (game && !game->GetChargeFormation(machine))
            faults.Add(file, field,
                       "machine \"" + machine + "\" is not in Vals_Game.mChargeFormations");
        if (auto missing = ContentFaults::MachineMissing(machine, level))
            faults.Add(file, field, *missing);
    }
}

// The pools of the affix module, by what a row needs to join one.
struct AffixPool {
    // name appears in the fault for an empty pool; holds gets the parsed main type and the raw sub
    // type text.
    const char* name;
    std::function<bool(eAffixMainType, const std::string& subType)> holds;
};

void CheckAffixRow(const affixability& row, const std::string& file, const std::string& where,
                   ContentFaults& faults) {
    // The main type decides which enum the sub type is read with, so without it the rest of the
    // row cannot be judged and the check returns.
    const auto main = engine::Enums::Parse<eAffixMainType>(row.mainType);
    if (!main) {
        faults.Add(file, where + "mainType", "\"" + row.mainType + "\" is no eAffixMainType");
        return;
    }
    // Only linetoward rows use eAffixSubLineToward; every other main type takes its sub type from
    // eAffixSubProperty. An unknown sub type does not end the check, so the fields below are still
    // looked at.
    const bool subKnown = *main == eAffixMainType::linetoward
                              ? engine::Enums::Parse<eAffixSubLineToward>(row.subType).has_value()
                              : engine::Enums::Parse<eAffixSubProperty>(row.subType).has_value();
    if (!subKnown)
        faults.Add(file, where + "subType",
                   "\"" + row.subType + "\" is no " +
                       (*main == eAffixMainType::linetoward ? "eAffixSubLineToward"
                                                            : "eAffixSubProperty"));
    // Only enchanUp rows have their enchanres checked as a skill; in rows of other main types it
    // is ignored.
    if (*main == eAffixMainType::enchanUp) {
        if (auto missing = ContentFaults::SkillMissing(row.enchanres))
            faults.Add(file, where + "enchanres", *missing);
    }
    // The two lists must have the same length. With 3 types and 2 probabilities the row gets this
    // fault, and the types are still checked one by one below.
    if (row.activeType.size() != row.activePb.size())
        faults.Add(file, where + "activeType",
                   std::to_string(row.activeType.size()) + " entries, but activePb has " +
                       std::to_string(row.activePb.size()));
    for (std::size_t k = 0; k < row.activeType.size(); ++k) {
        if (!engine::Enums::Parse<eAffixEnchanActive>(row.activeType[k]))
            faults.Add(file, ContentFaults::Indexed(where + "activeType", k),
                       "\"" + row.activeType[k] + "\" is no eAffixEnchanActive");
    }
    // One or two entries pass; none, or three and more, are a fault.
    if (row.upgradeGroup.empty() || row.upgradeGroup.size() > 2)
        faults.Add(
            file, where + "upgradeGroup",
            std::to_string(row.upgradeGroup.size()) + " entries; a fixed value is 1, a range 2");
}

void CheckAffixes(const ContentTables& tables, ContentFaults& faults) {
    const std::string file = FileOf(kAffixTable);
    CheckUnique<affixability, std::string>(
        tables.affixes, file, [](const affixability& row) { return row.id; },
        [](const std::string& id) { return IdOf(id); }, faults);
    for (std::size_t i = 0; i < tables.affixes.size(); ++i) {
        CheckAffixRow(tables.affixes[i], file,
                      "row " + std::to_string(i) + " (" + IdOf(tables.affixes[i].id) + ") ",
                      faults);
    }
    // Makes the test for a pool that depends on the main type alone. wanted is captured by value
    // because the returned function outlives this call.
    const auto is = [](eAffixMainType wanted) {
        return [wanted](eAffixMainType main, const std::string&) { return main == wanted; };
    };
    const std::vector<AffixPool> pools{
        {"property", is(eAffixMainType::property)},
        {"linetoward", is(eAffixMainType::linetoward)},
        {"enchanUp",
         [](eAffixMainType main, const std::string& sub) {
             // The enchanUp rows are split by sub type into two pools that do not overlap, so a
             // table whose enchanUp rows are all "appendPb" still gets a fault for the pool
             // "enchanUp".
             return main == eAffixMainType::enchanUp && sub != "appendPb";
         }},
        {"enchanUp appendPb",
         [](eAffixMainType main, const std::string& sub) {
             return main == eAffixMainType::enchanUp && sub == "appendPb";
         }},
        {"enchanActive", is(eAffixMainType::enchanActive)},
    };
    for (const AffixPool& pool : pools) {
        bool held = false;
        for (const affixability& row : tables.affixes) {
            // A row with an unknown main type joins no pool, so it cannot hide an empty one. Once
            // held is true, the remaining rows cannot change it.
            const auto main = engine::Enums::Parse<eAffixMainType>(row.mainType);
            held = held || (main && pool.holds(*main, row.subType));
        }
        // Reported once per pool and with no field, since no single row is at fault; an empty
        // table gives all five.
        if (!held) faults.Add(file, "", std::string("no row in the pool ") + pool.name);
    }
}

}  // namespace

// The tables load independently: a failure in one adds its fault and the next is still read.
void ContentTables::Load(ContentFaults& faults) {
    LoadTable(LevelRewardMgr::kTable, rewards, faults);
    LoadTable(FightingValueMgr::kTable, capacity, faults);
    LoadTable(ItemInfoMgr::kTable, items, faults);
    LoadTable(kAffixTable, affixes, faults);
}

// A plain scan from the first row, which gives false for a table that did not load.
bool ContentTables::HasCapacityRow(int id) const {
    for (const fightingCapacity& row : capacity) {
        if (row.id == id) return true;
    }
    return false;
}

// The order of the calls is the order of the faults. Only the reward check needs game, and it
// handles null itself.
void TableRules::Check(const ContentTables& tables, const Vals_Game* game, ContentFaults& faults) {
    CheckRewards(tables, game, faults);
    CheckCapacity(tables, faults);
    CheckUnique<iteminfo, std::string>(
        tables.items, FileOf(ItemInfoMgr::kTable), [](const iteminfo& row) { return row.id; },
        [](const std::string& id) { return IdOf(id); }, faults);
    CheckAffixes(tables, faults);
}
