#include "game/data/reward/LevelRewardMgr.h"

#include <charconv>

#include "engine/log/Debug.h"
#include "game/data/tables/JsonTable.h"

void LevelRewardMgr::ResLoad() {
    mRewardList = JsonTable::Load<mainlevelReward>(kTable);
    mLoaded = true;
}

bool LevelRewardMgr::ParseFormation(const std::string& text, std::string& machine, int& level) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || comma == 0) return false;
    const char* first = text.data() + comma + 1;
    const char* last = text.data() + text.size();
    int parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (error != std::errc() || end != last || first == last) return false;
    machine = text.substr(0, comma);
    level = parsed;
    return true;
}

std::optional<LevelRewardPage> LevelRewardMgr::GetRewardSingle(int section, int level) {
    if (!mLoaded) ResLoad();
    for (const mainlevelReward& row : mRewardList) {
        if (row.id != level || row.section != section) continue;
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
            page.formation.push_back(machine);
            page.formationlevel.push_back(machineLevel);
        } else if (!row.formationunlock.empty()) {
            engine::Debug::LogError(std::string(kTable) + ": formationunlock \"" +
                                    row.formationunlock + "\" of section " +
                                    std::to_string(section) + " level " + std::to_string(level) +
                                    " is not \"<machine>,<level>\"");
        }
        return page;
    }
    return std::nullopt;
}
