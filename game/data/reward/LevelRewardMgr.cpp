/*
 * Answers what the level reward table gives at one level or up to it. The first lookup loads the
 * rows if ResLoad has not run; each page is then built afresh, PageOf converting a row and
 * GetRewardAcc merging pages in file order. The capacity and best-machine lookups build on that:
 * the accumulated page names machines and levels, Machines turns these into top stamps, and the
 * caller picks the largest.
 */
#include "game/data/reward/LevelRewardMgr.h"

#include <algorithm>
#include <charconv>

#include "engine/log/Debug.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/tables/JsonTable.h"

void LevelRewardMgr::ResLoad() {
    mRewardList = JsonTable::Load<mainlevelReward>(kTable);
    // Set even when no rows came back, so lookups do not read the table again after a failed load.
    mLoaded = true;
}

bool LevelRewardMgr::ParseFormation(const std::string& text, std::string& machine, int& level) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0) return false;
    const char* first = text.data() + comma + 1;
    const char* last = text.data() + text.size();
    int parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    // The number must fill the rest of the text: "m,3x" and "m,1,2" stop short of the end, and
    // "m," has no digits. The outputs are written after this check, so a false return leaves them
    // unchanged.
    if (error != std::errc() || end != last || first == last) return false;
    machine = text.substr(0, comma);
    level = parsed;
    return true;
}

LevelRewardPage LevelRewardMgr::PageOf(const mainlevelReward& row, int level) {
    LevelRewardPage page;
    page.fsection = row.section;
    page.flevel = level;
    page.unlockenchant = row.unlockenchant;
    page.weaponunlock = row.weaponunlock;
    page.weaponGet = row.weaponget;
    page.moneys = row.money;
    std::string machine;
    int machineLevel = 0;
    if (ParseFormation(row.formationunlock, machine, machineLevel)) {
        // Both lists grow together, since readers pair a machine with its level by index.
        page.formation.push_back(machine);
        page.formationlevel.push_back(machineLevel);
    } else if (!row.formationunlock.empty()) {
        engine::Debug::LogError(std::string(kTable) + ": formationunlock \"" + row.formationunlock +
                                "\" of section " + std::to_string(row.section) + " level " +
                                std::to_string(level) + " is not \"<machine>,<level>\"");
    }
    return page;
}

std::optional<LevelRewardPage> LevelRewardMgr::GetRewardSingle(int section, int level) {
    if (!mLoaded) ResLoad();
    for (const mainlevelReward& row : mRewardList) {
        if (row.id == level && row.section == section) return PageOf(row, level);
    }
    return std::nullopt;
}

std::optional<LevelRewardPage> LevelRewardMgr::GetRewardAcc(int section, int farestlevel) {
    if (!mLoaded) ResLoad();
    std::optional<LevelRewardPage> acc;
    for (const mainlevelReward& row : mRewardList) {
        // The level limit applies within the same section: for (2, 3), section 1 counts in full
        // and section 2 up to id 3.
        if (row.section > section || (row.section == section && row.id > farestlevel)) continue;
        const LevelRewardPage page = PageOf(row, row.id);
        if (!acc) {
            acc = page;
            continue;
        }
        const auto append = [](auto& to, const auto& from) {
            to.insert(to.end(), from.begin(), from.end());
        };
        append(acc->unlockenchant, page.unlockenchant);
        append(acc->weaponunlock, page.weaponunlock);
        append(acc->formation, page.formation);
        append(acc->formationlevel, page.formationlevel);
    }
    return acc;
}

std::vector<ChargeMachineTopStamp*> LevelRewardMgr::Machines(const LevelRewardPage& page) {
    std::vector<ChargeMachineTopStamp*> machines;
    for (std::size_t i = 0; i < page.formation.size(); ++i) {
        const int level = page.formationlevel[i];
        ChargeMachineTopStamp* stamp =
            GameTool_Resource::GetLocalRes_ChargeMachine(page.formation[i], level);
        // A missing template is skipped, not stored as null, so callers can dereference each
        // entry; positions may therefore differ from those in page.formation.
        if (stamp) {
            machines.push_back(stamp);
        } else {
            engine::Debug::LogError(std::string(kTable) + ": no machine template " +
                                    page.formation[i] + " level " + std::to_string(level));
        }
    }
    return machines;
}

int LevelRewardMgr::MostCells(int section, int level, int ChargeMachineTopStamp::*count) {
    // Starting at 1 gives the minimum without a special case; counts of 3 and 5 give 5.
    int most = 1;
    if (const std::optional<LevelRewardPage> page = GetRewardAcc(section, level)) {
        for (const ChargeMachineTopStamp* stamp : Machines(*page)) {
            most = std::max(most, stamp->*count);
        }
    }
    return most;
}

int LevelRewardMgr::GetMaxMachineWeaponCount(int section, int level) {
    return MostCells(section, level, &ChargeMachineTopStamp::mWeaponCount);
}

int LevelRewardMgr::GetMaxMachineSkillCount(int section, int level) {
    return MostCells(section, level, &ChargeMachineTopStamp::mSkillCount);
}

ChargeMachineTopStamp* LevelRewardMgr::GetMaxMachineAtkAddtion(int section, int level) {
    const std::optional<LevelRewardPage> page = GetRewardAcc(section, level);
    if (!page) return nullptr;
    ChargeMachineTopStamp* best = nullptr;
    for (ChargeMachineTopStamp* stamp : Machines(*page)) {
        // The null test takes the first stamp whatever its addition, even zero or negative.
        if (!best || stamp->GetTotalAdditon() > best->GetTotalAdditon()) best = stamp;
    }
    return best;
}
