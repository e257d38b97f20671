// The bag items of a won board: material, chips, weapon boxes and junk, priced by the map.

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/Random.h"
#include "engine/log/Debug.h"
#include "framework/core/date/DateUtil.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/tables/TableNumber.h"
#include "game/data/tuning/Vals_Game.h"
#include "game/data/tuning/Vals_LevelInfo.h"

namespace {

// Compared with > before a batch, so a bag of exactly 50 still receives one and can grow to 54.
constexpr int kMaxBagItems = 50;
constexpr float kMaterialValue = 0.06666667f;  // the bonus of one material item

// B = trunc(currency ÷ ratio): the price base of the map's items.
int BoxBase(const MapDesign& map, float& ratio) {
    // Missing level tuning counts as a ratio of 0 and takes the same path as a zero in the data.
    // The ratio goes back to the caller because GetBoxMoneyShare needs it as well. With currency
    // 1000 and ratio 0.25 the base is 4000.
    const Vals_LevelInfo* levels = Vals_LevelInfo::Inst();
    ratio = levels ? levels->mLevelMoneyRatioBoxLimit : 0.0f;
    float base = static_cast<float>(map.currency);
    if (ratio != 0.0f) {
        base /= ratio;
    } else {
        engine::Debug::LogError(
            "GameTool_DropOut: item prices divide by zero (mLevelMoneyRatioBoxLimit); the "
            "undivided money is used");
    }
    return TableNumber::TruncToInt(base, "GameTool_DropOut box price");
}

// Shared by the physics and element items, which differ only in type and names. The parameter
// accepts only arrays of exactly three names, which keeps the draw below in range.
void Material(BagItemSaveStruct& save, const MapDesign& map, eItemType type,
              const char* const (&names)[3]) {
    save._type = type;
    save._iteminfoname = names[engine::Random::Range(0, 3)];
    save._value = kMaterialValue;
    float ratio = 0.0f;
    // For currency 1000 and ratio 0.25 opening costs 4000 × 2.5 = 10000, and the item sells for
    // 3000 ÷ 1.4, about 2143.
    save._opencost = static_cast<float>(BoxBase(map, ratio)) * 2.5f;
    save._soldcost = static_cast<float>(GameTool_DropOut::GetBoxMoneyShare(map)) / 1.4f;
}

// Both box kinds are made here and differ in type, name and the two price factors. With a base of
// 4000 and a share of 3000, the purple box opens for 12000 and sells for 4500, the orange one for
// 20000 and 7500.
void Box(BagItemSaveStruct& save, const MapDesign& map, eItemType type, const char* name,
         float open, float sold) {
    save._type = type;
    save._iteminfoname = name;
    float ratio = 0.0f;
    save._opencost = static_cast<float>(BoxBase(map, ratio)) * open;
    save._soldcost = static_cast<float>(GameTool_DropOut::GetBoxMoneyShare(map)) * sold;
    // The candidate weapons are drawn when the box drops and stored with it, so later pool changes
    // don't affect it. Draws 0 to 50 ask for one name, 51 to 99 for two; a smaller pool gives
    // fewer.
    save._wepaonname =
        GameTool_DropOut::GetRandomWeaponNames(engine::Random::Range(0, 100) <= 50 ? 1 : 2);
}

// The junk of a draw's range: its amplified kind, and its plain one with its price factor.
struct Junk {
    eItemAmplificationType amplification;
    const char* amplifiedName;
    const char* plainName;
    float plainFactor;
};
// SetItemDataJunk indexes this table with its range draw, so the row order decides which draw
// gives which junk. A change in the number of rows must be matched by the bounds and the clamp
// there.
constexpr std::array<Junk, 3> kJunk{{
    {eItemAmplificationType::openDesc, "junksell_Amp_opendesc", "junksell_1", 0.75f},
    {eItemAmplificationType::solidMoneyUp, "junksell_Amp_soldup", "junksell_2", 1.1f},
    {eItemAmplificationType::weaponRateUP, "junksell_Amp_weaponup", "junksell_3", 1.5f},
}};

}  // namespace

std::vector<std::string> GameTool_DropOut::ItemInfoNames() {
    std::vector<std::string> names(std::begin(PhysicsItemName), std::end(PhysicsItemName));
    names.insert(names.end(), std::begin(ElementItemName), std::end(ElementItemName));
    names.insert(names.end(), {WeaponChipItemName, PurpleBoxItemName, OrangeBoxItemName});
    // Walks the same table the junk maker uses, so a new row is listed here without further work.
    for (const Junk& junk : kJunk) names.insert(names.end(), {junk.plainName, junk.amplifiedName});
    return names;
}

// With currency 1000 and ratio 0.25 the base is 4000 and the share 0.75 × 4000 = 3000. A ratio of
// 0 makes the share equal the undivided money, and a ratio of 1 makes it 0.
int GameTool_DropOut::GetBoxMoneyShare(const MapDesign& map) {
    float ratio = 0.0f;
    const int base = BoxBase(map, ratio);
    return TableNumber::TruncToInt((1.0f - ratio) * static_cast<float>(base),
                                   "GameTool_DropOut box share");
}

std::string GameTool_DropOut::GetRandomWeaponNames(int count) {
    // Works on a copy, because drawn entries are erased to keep them from being drawn again and
    // the real pool must stay whole for later drops.
    std::vector<std::string> left = _weaponDropList;
    std::string names;
    // Stops early once the copy runs out. From the pool A, B, C with count 2, drawing index 1
    // takes B and leaves A, C; index 1 again takes C, giving "B,C".
    for (int i = 0; i < count && !left.empty(); ++i) {
        const auto at =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        if (!names.empty()) names += ",";
        names += left[at];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return names;
}

void GameTool_DropOut::SetItemDataPhysics(BagItemSaveStruct& save, const MapDesign& map) {
    Material(save, map, eItemType::physics, PhysicsItemName);
}

void GameTool_DropOut::SetItemDataElement(BagItemSaveStruct& save, const MapDesign& map) {
    Material(save, map, eItemType::element, ElementItemName);
}

void GameTool_DropOut::SetItemDataWeaponChip(BagItemSaveStruct& save, const MapDesign& map) {
    save._type = eItemType::weaponChip;
    save._iteminfoname = WeaponChipItemName;
    const Vals_Game* game = Vals_Game::Inst();
    // Without the game tuning the chip is still made, but with a value of 0.
    save._value = game ? static_cast<float>(game->GetWeaponChipDrop(3)) : 0.0f;
    float ratio = 0.0f;
    save._opencost = static_cast<float>(BoxBase(map, ratio)) * 2.5f;
    save._soldcost = static_cast<float>(GetBoxMoneyShare(map)) / 1.4f;
}

void GameTool_DropOut::SetItemDataWeaponPurple(BagItemSaveStruct& save, const MapDesign& map) {
    Box(save, map, eItemType::weaponboxpurple, PurpleBoxItemName, 3.0f, 1.5f);
}

void GameTool_DropOut::SetItemDataWeaponOrange(BagItemSaveStruct& save, const MapDesign& map) {
    Box(save, map, eItemType::weaponboxorange, OrangeBoxItemName, 5.0f, 2.5f);
}

void GameTool_DropOut::SetItemDataJunk(BagItemSaveStruct& save, const MapDesign& map) {
    // Amplified junk needs at most one amplification counted in the bag, and then a draw of 51 to
    // 99. When the count is higher the && skips that draw.
    const bool amplified = GameSave_Bagpack::instance()->HasApmlificationCount() <= 1 &&
                           engine::Random::Range(0, 100) > 50;
    // By the range of a draw c over the bounds 33, 66, 100: 0..33, 34..66, 67..99.
    const int range = std::clamp(
        ToolCore::GetStepInArrayLess(std::vector<int>{33, 66, 100}, engine::Random::Range(0, 100)),
        0, 2);
    // The same row serves both kinds, so the range draw also settles which amplification the item
    // gets.
    const Junk& junk = kJunk[static_cast<std::size_t>(range)];
    save._type = eItemType::junksell;
    save._opencost = 10.0f;
    save.mApmlification = amplified ? junk.amplification : eItemAmplificationType::None;
    save._iteminfoname = amplified ? junk.amplifiedName : junk.plainName;
    // Amplified junk sells at 0.75 whatever its row, and only plain junk uses the row's factor.
    // With a share of 3000 the amplified kinds bring 2250, the plain ones 2250, 3300 or 4500.
    save._soldcost =
        static_cast<float>(GetBoxMoneyShare(map)) * (amplified ? 0.75f : junk.plainFactor);
}

std::optional<BagItemSaveStruct> GameTool_DropOut::CreateItemForLevelWin(const RunLevelTray& run) {
    const MapDesign* map = GameTool_Resource::GetMainMap(run.mSection, run.mLevel);
    if (!map) return std::nullopt;
    BagItemSaveStruct item;
    // Draws 81 to 99 give junk, 19 in 100. The other items share the remaining 81 through a
    // second, independent draw.
    if (engine::Random::Range(0, 100) > 80) {
        SetItemDataJunk(item, *map);
        return item;
    }
    const int r2 = engine::Random::Range(0, 100);
    // The steps between bounds set the weights, so the cases must keep the order of the bounds. A
    // draw of 20 gives physics material, 70 a chip and 97 falls to the default, the orange box.
    switch (ToolCore::GetStepInArrayLess(std::vector<int>{40, 65, 85, 95, 100}, r2)) {
        case 0:
            SetItemDataPhysics(item, *map);
            break;
        case 1:
            SetItemDataElement(item, *map);
            break;
        case 2:
            SetItemDataWeaponChip(item, *map);
            break;
        case 3:
            SetItemDataWeaponPurple(item, *map);
            break;
        default:
            SetItemDataWeaponOrange(item, *map);
            break;
    }
    return item;
}

bool GameTool_DropOut::CreateItems(const RunLevelTray& run) {
    GameSave_Bagpack& bag = *GameSave_Bagpack::instance();
    if (static_cast<int>(bag.mListBagItem.size()) > kMaxBagItems) return false;
    // One line for a level without a map, not one per item.
    if (!GameTool_Resource::GetMainMap(run.mSection, run.mLevel)) return false;
    const std::int64_t now = DateUtil::GetCurrentTimeStamp();
    // Subtracted as 64-bit integers before the conversion, since a float can't hold a large
    // millisecond stamp exactly.
    const float seconds = static_cast<float>(now - mLastCreateTime) / 1000.0f;
    // The gap since the last batch decides only whether the maximum is 3 or 4: 20 seconds give
    // 2.5, cut to 2 and raised to 3, while 32 seconds or more reach 4.
    const int most = std::clamp(TableNumber::TruncToInt(seconds * 0.125f, "CreateItems"), 3, 4);
    // The upper bound is left out of the draw, hence the + 1 that makes `most` itself possible.
    const int count = engine::Random::Range(1, most + 1);
    for (int i = 0; i < count; ++i) {
        if (std::optional<BagItemSaveStruct> item = CreateItemForLevelWin(run)) {
            bag.AddItemSaveStruct(std::move(*item));
        }
    }
    // Set only after a batch was made, so calls turned away above don't restart the gap.
    mLastCreateTime = now;
    return true;
}
