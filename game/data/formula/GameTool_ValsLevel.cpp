// The level position, level speed, quality colour and bag mark parts of GameTool_Vals.

#include <algorithm>
#include <array>

#include "engine/log/Debug.h"
#include "engine/math/Color32.h"
#include "engine/text/TextFormat.h"
#include "framework/core/event/EventInterface.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/formula/Event_UI_NewMarkEvent.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"

namespace {

// Places a level against the farthest one saved, grades level times, maps qualities to colours and
// announces new bag items. The position checks read the level save anew on each call. A time
// becomes a step in GetLevelSpeedStep, and GetLevelSpeedData turns the step into stars and a
// multiplier for the texts. Quality lookups pass through Entry, whose null makes the callers fall
// back to grey or a fixed text colour.
const CurrentLevelInfo& Farthest() {
    return GameSave_Common::instance()->mLevelSave.mRunMaxLevelInfo;
}

// Indexed by quality, and the array length is also the range Entry accepts, so a new quality needs
// an entry in both weapon tables.
constexpr std::array<const char*, 6> kWeaponColours{"CCCCCC", "26CC23", "00CEFF",
                                                    "D200C8", "FF9D09", "EA0007"};
// Differs from kWeaponColours only at quality 0, which is FFFFFF in texts and CCCCCC as a colour.
constexpr std::array<const char*, 6> kWeaponHexTexts{"FFFFFF", "26CC23", "00CEFF",
                                                     "D200C8", "FF9D09", "EA0007"};
// Serves both the colour and the text lookup. Skill qualities 1 to 3 carry the colours of weapon
// qualities 2 to 4, so a skill's quality must not be looked up in the weapon tables.
constexpr std::array<const char*, 4> kSkillColours{"FFFFFF", "00CEFF", "D200C8", "FF9D09"};
constexpr const char* kNoQualityText = "FFFFFF";

engine::Color FromHex(const char* hex) {
    return ToolCore::HexToColor(hex, ColorType::RRGGBB);
}

// The table entry of `quality`, or null with the error line when it lies outside.
template <std::size_t N>
const char* Entry(const std::array<const char*, N>& table, int quality, const char* error) {
    // The negative test comes before the cast to size_t below, which would turn -1 into a huge
    // index.
    if (quality < 0 || quality >= static_cast<int>(N)) {
        engine::Debug::LogError(error);
        return nullptr;
    }
    return table[static_cast<std::size_t>(quality)];
}

// "<rate F1>/<unit>", the unit growing from seconds to minutes to hours while the rate is above
// 9999, so that the text stays short for absurdly short times.
std::string RateText(float rate) {
    constexpr float kLimit = 9999.0f;
    const char* unit = "秒";
    if (rate > kLimit) {
        rate /= 60.0f;
        unit = "分";
        if (rate > kLimit) {
            rate /= 60.0f;
            unit = "小时";
        }
    }
    return engine::TextFormat::Format("{0:F1}/{1}", rate, unit);
}

}  // namespace

bool GameTool_Vals::isFarthestlevel(int section, int level) {
    const CurrentLevelInfo& farthest = Farthest();
    return farthest.mMaxLevelSection == section && farthest.mMaxLevel == level;
}

bool GameTool_Vals::isCurrentMainlevel(int section, int level) {
    return isFarthestlevel(section, level);
}

bool GameTool_Vals::isSurpassMaxMainlevel(int section, int level) {
    const CurrentLevelInfo& farthest = Farthest();
    // The section decides first and the level counts only within the same section. With the
    // farthest at section 2, level 30, section 3 level 1 surpasses it, while section 1 level 99
    // and the farthest level itself do not.
    if (section != farthest.mMaxLevelSection) return section > farthest.mMaxLevelSection;
    return level > farthest.mMaxLevel;
}

int GameTool_Vals::GetTotalLevelIndex(int /*section*/, int level) {
    return level;
}

int GameTool_Vals::GetLevelSpeedStep(float time, const MapDesign& map) {
    // With limits 10, 20 and 40, a time of 15 or exactly 20 gives step 1. A time of 50 gives -1,
    // which GetLevelSpeedData grades as 0 stars and a multiplier of 1.
    return ToolCore::GetStepInArrayLess(map.evaluates, time);
}

void GameTool_Vals::GetLevelSpeedData(int step, int& stars, float& exps) {
    switch (step) {
        case 0:
            stars = 3, exps = 2.0f;
            return;
        case 1:
            stars = 2, exps = 1.6f;
            return;
        case 2:
            stars = 1, exps = 1.3f;
            return;
        // Takes the -1 of a time past every limit as well as any unknown step, so both outputs are
        // set on every path.
        default:
            stars = 0, exps = 1.0f;
            return;
    }
}

void GameTool_Vals::GetMaxSpeedData(int& stars, float& exps) {
    // Step 0 is the fastest grade, so the maximum follows any change made to that case.
    GetLevelSpeedData(0, stars, exps);
}

// Goes back through GetLevelSpeedData so that the multipliers stand in one place. Star 3 becomes
// step 0 and gives 2.0; star 0 or 4 becomes step -1 and gives 1.0.
float GameTool_Vals::GetMulSpeedFromStar(int star) {
    int stars = 0;
    float exps = 1.0f;
    // Stars 3, 2, 1 are the steps 0, 1, 2.
    GetLevelSpeedData(star >= 1 && star <= 3 ? 3 - star : -1, stars, exps);
    return exps;
}

std::string GameTool_Vals::GetLevelSpeedDescribe(int step) {
    int stars = 0;
    float exps = 1.0f;
    GetLevelSpeedData(step, stars, exps);
    // The star signs are written into each text and only the multiplier is filled in, so a change
    // to the star counts in GetLevelSpeedData has to be repeated here.
    switch (step) {
        case 0:
            return engine::TextFormat::Format("关卡速度:[超快★★★:{0}倍经验]", exps);
        case 1:
            return engine::TextFormat::Format("关卡速度:[较快★★:{0}倍经验]", exps);
        case 2:
            return engine::TextFormat::Format("关卡速度:[一般★:{0}倍经验]", exps);
        default:
            return engine::TextFormat::Format("关卡速度:[超慢:{0}倍经验]", exps);
    }
}

std::string GameTool_Vals::GetLevelSpeedDescribeShort(int step) {
    int stars = 0;
    float exps = 1.0f;
    GetLevelSpeedData(step, stars, exps);
    return engine::TextFormat::Format("经验x{0}", exps);
}

std::string GameTool_Vals::GetLevelSpd(float time) {
    // Float division by 0 would put an infinity into the text. A time of 8 gives 12.5.
    if (time == 0.0f) {
        ReportZeroDivision("GetLevelSpd", "a level time of 0", "a rate of 0");
        return RateText(0.0f);
    }
    return RateText(100.0f / time);
}

std::string GameTool_Vals::GetLevelMoneySpd(int money, float time) {
    if (time == 0.0f) {
        ReportZeroDivision("GetLevelMoneySpd", "a level time of 0", "a rate of 0");
        return RateText(0.0f);
    }
    // The cast keeps the fraction: 300 money in 8 seconds is 37.5.
    return RateText(static_cast<float>(money) / time);
}

eChargyGridType GameTool_Vals::GetGridTypeFromPos(Vector2I pos) {
    // Only the row counts and pos.x is not read: row 1 holds weapons, rows 2 and 3 skills, and any
    // other row is None.
    if (pos.y == 1) return eChargyGridType::Weapon;
    if (pos.y == 2 || pos.y == 3) return eChargyGridType::Skill;
    return eChargyGridType::None;
}

int GameTool_Vals::FilterWeaponQuality(int quality) {
    // Clamps without a log line, so -1 becomes 0 and 9 becomes 5. A quality passed through here
    // first cannot trigger the weapon error line in Entry.
    return std::clamp(quality, 0, 5);
}

engine::Color GameTool_Vals::GetColorFormQuality(int quality) {
    const char* hex = Entry(kWeaponColours, quality, kWeaponQualityError);
    return hex ? FromHex(hex) : engine::Color::grey;
}

std::string GameTool_Vals::GetHexFormQuality(int quality) {
    const char* hex = Entry(kWeaponHexTexts, quality, kWeaponQualityError);
    // The fallback matters because building a std::string from a null pointer is undefined.
    return hex ? hex : kNoQualityText;
}

engine::Color GameTool_Vals::GetColorFQuality_Skill(int quality) {
    const char* hex = Entry(kSkillColours, quality, kSkillQualityError);
    return hex ? FromHex(hex) : engine::Color::grey;
}

std::string GameTool_Vals::GetHexFQuality_Skill(int quality) {
    const char* hex = Entry(kSkillColours, quality, kSkillQualityError);
    return hex ? hex : kNoQualityText;
}

engine::Color GameTool_Vals::GetChantTypeColor(bool isAsset) {
    return FromHex(isAsset ? "AFDDE9" : "F0B400");
}

void GameTool_Vals::UpdateAllNewMark() {
    // The bag save must exist before this is called, as its pointer is dereferenced at once.
    const GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    Event_UI_NewMarkEvent marks;
    // An empty list gives false, and the scan stops at the first marked weapon.
    marks.mWeaponNew = std::any_of(bag.mListBagWeapon.begin(), bag.mListBagWeapon.end(),
                                   [](const BagWeaponSaveStruct& weapon) { return weapon._isNew; });
    marks.mSkillNew = std::any_of(bag.mListBagSkill.begin(), bag.mListBagSkill.end(),
                                  [](const BagSkillSaveStruct& skill) { return skill._isNew; });
    // Sent even when both answers are false, so that listeners also learn that the last mark has
    // gone. Nothing here watches _isNew, so code that changes it must call this again.
    EventInterface::BroadCastEvent(marks);
}
