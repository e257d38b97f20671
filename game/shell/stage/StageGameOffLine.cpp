// StageGame's offline reward (StageGame.h gives the rule).

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/shell/ports/ScreenPorts.h"
#include "game/shell/stage/StageGame.h"

namespace {

// Gives the label and the number gained: with 48 before, 50 now and a limit of 50, the label is
// followed by "2(背包已满)". The mark depends on the present count alone, so a bag that was full
// beforehand shows it with 0 gained. The subtraction is signed, so a count that shrank would show
// as negative instead of wrapping round.
std::string CountLine(const char* label, std::size_t now, std::size_t before, int limit) {
    std::string line =
        label + std::to_string(static_cast<long long>(now) - static_cast<long long>(before));
    if (static_cast<long long>(now) >= limit) line += "(背包已满)";
    return line;
}

}  // namespace

void StageGame::HandleOffLineReward(float totalSeconds, float dropProtectSeconds) {
    const LevelSaveStruct& level = GameSave_Common::instance()->mLevelSave;
    const MapDesign* map = GameTool_Resource::GetMainMap(level.mSection, level.mLevel);
    if (!map) return;
    const float t = std::clamp(totalSeconds, 0.0f, kMaxOffLineSeconds);

    // Both caps bite well before the time limit: 600 s gives 10 minutes of money and 5 rolls,
    // while 2000 s gives 33 cut to 20 minutes and 16 cut to 15 rolls.
    const int minutes = std::min(engine::Mathf::TruncToInt(t / 60.0f), kMaxOffLineMoneyMinutes);
    // Widened before the multiplication so that the product is formed in 64 bits.
    const std::int64_t money = static_cast<std::int64_t>(minutes) * map->currency;
    GameSave_Common::instance()->AddMoney(money);

    const GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    // Counted before the rolls; the popup's lines compare these with the sizes read afterwards
    // through the same reference.
    const std::size_t weaponsBefore = bag.mListBagWeapon.size();
    const std::size_t skillsBefore = bag.mListBagSkill.size();
    // Drop protection holds back the loot only; the money above is already added. The comparison
    // uses the clamped time.
    if (dropProtectSeconds < t) {
        RunLevelTray run;
        run.mLastMapDesignType = eMapDesignType::Main;
        run.mSection = map->sectionIndex;
        run.mLevel = map->mapIndex;
        run.mPage = 0;
        const int rolls =
            std::min(engine::Mathf::TruncToInt(t / kSecondsPerLootRoll), kMaxOffLineLootRolls);
        for (int roll = 0; roll < rolls; ++roll) GameTool_DropOut::CreateLootsLevelWin(run);
    }

    const std::vector<std::string> lines{
        "离线时间:" + ToolCore::GetTimeShow(engine::Mathf::TruncToInt(t)),
        "离线金钱:" + std::to_string(money),
        CountLine("离线武器:", bag.mListBagWeapon.size(), weaponsBefore,
                  GameTool_DropOut::mMaxWeaponhas),
        CountLine("离线技能:", bag.mListBagSkill.size(), skillsBefore,
                  GameTool_DropOut::mMaxSkillhas),
    };
    ScreenPorts::Current().mPopups->ShowTips("离线奖励", lines);
}
