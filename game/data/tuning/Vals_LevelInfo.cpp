/*
 * Turns levels into scores and attack into levels by walking the growth segments in list order.
 * Both walks start at level 1 and carry the end of one segment into the next, so the segments must
 * be listed by rising _LevelReach. The section getters read a separate list.
 */
#include "game/data/tuning/Vals_LevelInfo.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/reflect/Reflect.h"
#include "game/data/tables/TableNumber.h"
#include "game/data/tuning/TuningObject.h"

CF_REFLECT(Vals_LevelInfo);

namespace {

constexpr const char* kLevelFromAtk = "Vals_LevelInfo.GetLevelFromAtk";

}  // namespace

Vals_LevelInfo* Vals_LevelInfo::Inst() {
    return TuningObject<Vals_LevelInfo>::Inst(kPath);
}

int Vals_LevelInfo::GetMaxSections() const {
    return static_cast<int>(mMainMaxLevel.size());
}

int Vals_LevelInfo::GetMaxLevels(int section) const {
    const int index = section - 1;
    // Sections count from 1, so section 0 gives index -1 and is refused here.
    if (index < 0 || index >= GetMaxSections()) return -1;
    return mMainMaxLevel[static_cast<std::size_t>(index)];
}

int Vals_LevelInfo::GetLevelFromAtk(int totalAtk) const {
    int sum = 0;
    int start = 1;
    for (const LevelRiseCommon& segment : _LevelRiseData) {
        const float length = static_cast<float>(segment._LevelReach - start);
        const float b = mBaseAtkValue * (segment._settlRiseValue * length);
        const int reached = TableNumber::TruncToInt(static_cast<float>(sum) + b, kLevelFromAtk);
        // With base 10 and a first segment to level 11 at 0.5 growth, b is 50. An attack of 20
        // gives 5 per level, so 1 + 4 = level 5; an attack of 50 moves on to the next segment.
        if (totalAtk < reached) {
            const float perLevel = b / length;
            // In 64 bits: a saturated sum must not overflow the difference.
            const auto above = static_cast<std::int64_t>(totalAtk) - sum;
            const std::int64_t level =
                start + static_cast<std::int64_t>(TableNumber::TruncToInt(
                            static_cast<float>(above) / perLevel, kLevelFromAtk));
            return static_cast<int>(std::clamp<std::int64_t>(level, INT_MIN, INT_MAX));
        }
        sum = reached;
        start = segment._LevelReach;
    }
    return -1;
}

float Vals_LevelInfo::GetRiseScore(int totalLevel) const {
    float score = 1.0f;
    int start = 1;
    for (const LevelRiseCommon& segment : _LevelRiseData) {
        if (totalLevel < segment._LevelReach)
            return score + segment._settlRiseValue * static_cast<float>(totalLevel - start);
        // A passed segment counts whole, and past the last one the score stops growing.
        score += segment._settlRiseValue * static_cast<float>(segment._LevelReach - start);
        start = segment._LevelReach;
    }
    return score;
}
