#pragma once
// What a won board yields, and the pools it draws from. Static state for the whole run, never
// saved: the pools are filled by the level rewards (and rebuilt at start-up), mLastWeaponCount
// starts at 0.
//
//   GameTool_DropOut::MoneyDrop(run);           // the level's money, straight into the save
//   GameTool_DropOut::CreateLootsLevelWin(run); // 0 to 3 weapons, then 0 or 1 skill
//
// Weapon roll: nothing when the bag holds mMaxWeaponhas weapons or the pool is empty (no draw,
// mLastWeaponCount kept); else r in 0..99 over the bounds 35, 65, 90, 100, each moved up by
// 7 × mLastWeaponCount, gives 0..3 weapons (stored in mLastWeaponCount), each drawn from the
// pool and made as a drop weapon of the run level's map. Skill roll: the same limits, r over
// 50, 90, 100 gives no skill or one, drawn from the pool. A run level without a map gives no
// money, no weapon, no skill and no item, with the map lookup's one line.
//
// Bag items (CreateItems, the only maker of boxes, chips, material and junk): 1 to 3 or 4 items
// a call, while the bag holds at most 50; their prices follow the map's money (see
// CreateItemForLevelWin).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/map/MapDesign.h"
#include "game/data/map/RunLevelTray.h"
#include "game/data/save/BagSaveStructs.h"

struct GameTool_DropOut {
    static inline std::vector<std::string> _weaponDropList;
    static inline std::vector<std::string> _SkillDropList;
    static inline int mMaxWeaponhas = 100;
    static inline int mMaxSkillhas = 100;
    static inline int mLastWeaponCount = 0;
    static inline std::int64_t mLastCreateTime = 0;  // milliseconds (time stamp)
    static constexpr const char* PhysicsItemName[] = {"physicsget_1", "physicsget_2",
                                                      "physicsget_3"};
    static constexpr const char* ElementItemName[] = {"element_1", "element_2", "element_3"};
    static constexpr const char* WeaponChipItemName = "weaponchip_1";
    static constexpr const char* PurpleBoxItemName = "weaponboxpurple";
    static constexpr const char* OrangeBoxItemName = "weaponboxorange";
    // Every _iteminfoname a bag item of a drop can carry (the plain and amplified junk too), in
    // the makers' order: the ids the item text table must have rows for.
    static std::vector<std::string> ItemInfoNames();

    // Back to the start values (empty pools, limits 100, no last roll): a new run.
    static void Reset();

    static std::int64_t MoneyDrop(const RunLevelTray& run);
    // Both rolls always run; true when either dropped something.
    static bool CreateLootsLevelWin(const RunLevelTray& run);
    static bool CreateWeaponForLevelWin(const RunLevelTray& run);
    static bool CreateSkillForLevelWin(const RunLevelTray& run);
    // The weapon of an opened box, added to the bag: quality 2, +1 for an orange box, +1 when a
    // draw r in 0..oneapp + twoapp − 1 is at most oneapp; drop level 1, enhancement 0.
    static BagWeaponSaveStruct CreateWeaponFBox(const std::string& weaponname, int level,
                                                bool isOrg, int oneapp, int twoapp);
    // Clears both pools and refills them from the accumulated reward page up to the run level.
    static void AutoAppendReward(const RunLevelTray& levelinfo);

    // False when the bag holds more than 50 items or the level has no map.
    static bool CreateItems(const RunLevelTray& run);
    // One new bag item of the run level; nothing when the level has no map.
    static std::optional<BagItemSaveStruct> CreateItemForLevelWin(const RunLevelTray& run);
    static void SetItemDataJunk(BagItemSaveStruct& save, const MapDesign& map);
    static void SetItemDataPhysics(BagItemSaveStruct& save, const MapDesign& map);
    static void SetItemDataElement(BagItemSaveStruct& save, const MapDesign& map);
    static void SetItemDataWeaponChip(BagItemSaveStruct& save, const MapDesign& map);
    static void SetItemDataWeaponPurple(BagItemSaveStruct& save, const MapDesign& map);
    static void SetItemDataWeaponOrange(BagItemSaveStruct& save, const MapDesign& map);
    // Up to `count` different names of the weapon pool, joined by ","; "" when none.
    static std::string GetRandomWeaponNames(int count);
    // S = trunc((1 − ratio) × B), B = trunc(currency ÷ ratio), ratio the level tuning's
    // mLevelMoneyRatioBoxLimit (a ratio of 0 leaves currency undivided, with a line).
    static int GetBoxMoneyShare(const MapDesign& map);
};
