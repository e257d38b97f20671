#pragma once
// The game's arithmetic: weapon attack as shown and as fought, attack per second, extra-hit
// counts, the enhancement chance, price and ceiling, chip and reroll prices, decomposition
// values, the speed grade of a cleared level with its texts, quality colours, the position of a
// level against the farthest one, and the builders of the fight's attack runs (defined by the
// fight). No state; every operation is static.
//
//   const int shown = GameTool_Vals::GetAtkFromWeapon(*definition, weapon);
//
// Single precision throughout; every float-to-int step truncates toward zero through
// TableNumber::TruncToInt (a value with no whole number writes its line and saturates). The
// rows come from the global data module's fighting-capacity table (GetFightValue); the player's
// bonuses and the farthest level from GameSave_Common; the prices from Vals_Game.
//
// Divisions that content can bring to zero are guarded, each with one error line and a neutral
// result named at the operation:
//   "GameTool_Vals: <operation> divides by zero (<what>); <result> is used"
// so that no NaN or infinity reaches a text or the save.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "framework/core/values/Vector2I.h"
#include "game/data/defs/LR_WeaponCell.h"
#include "game/data/formula/eChargyGridType.h"
#include "game/data/map/MapDesign.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/data/tables/fightingCapacity.h"

class AssailantAssistRun;
class AssailantAtkRun;
class AssailantEmitterRun;
class Assailantvessel;
class AtkerRuleBase;
class EmitterRuleBase;
class EnemyUnit;

struct GameTool_Vals {
    static constexpr const char* mBaseEnchantMachine = "BaseEnchantMachine";
    static constexpr const char* kWeaponQualityError = "武器的品质出错";
    static constexpr const char* kSkillQualityError = "技能的品质出错";

    // The fighting-capacity row of drop level `level`: null, with the table's line, when there
    // is none, and with "GameTool_Vals: no global data module" when no static stage holds one.
    static const fightingCapacity* GetFightValue(int level);

    // ---- Level position (the farthest level of the level save) ----------------------------
    static bool isFarthestlevel(int section, int level);
    static bool isCurrentMainlevel(int section, int level);
    // A later section, or the same section and a higher level.
    static bool isSurpassMaxMainlevel(int section, int level);

    // The index of a main-line level among all levels, which names its drop level: the level
    // number itself (every section's levels share the rows and maps of section 1).
    static int GetTotalLevelIndex(int section, int level);

    // ---- Level speed --------------------------------------------------------------------------
    // The first index of map.evaluates whose limit the time does not exceed; -1 past them all.
    static int GetLevelSpeedStep(float time, const MapDesign& map);
    // Steps 0, 1, 2: 3 stars ×2, 2 stars ×1.6, 1 star ×1.3; any other step 0 stars ×1.
    static void GetLevelSpeedData(int step, int& stars, float& exps);
    static void GetMaxSpeedData(int& stars, float& exps);
    static float GetMulSpeedFromStar(int star);
    static std::string GetLevelSpeedDescribe(int step);
    static std::string GetLevelSpeedDescribeShort(int step);
    // 100 ÷ time (seconds; usually 5 to 120) as "<rate F1>/秒"; a rate above 9999 is divided by
    // 60 with the unit "分", and again with "小时". A time of 0 is guarded: rate 0.
    static std::string GetLevelSpd(float time);
    // The same with money ÷ time.
    static std::string GetLevelMoneySpd(int money, float time);

    // ---- Charge machine -----------------------------------------------------------------------
    static eChargyGridType GetGridTypeFromPos(Vector2I pos);

    // ---- Weapon attack (cycle = _ChargeTime + _CoolTime, L = _intensifylevel) ----------------
    // trunc(x + x × (L × 0.015)), x = _baseAtk × cycle.
    static int GetAtkFromWeapon(const LR_WeaponCell& cell, const BagWeaponSaveStruct& save);
    // GetAtkFromWeapon + the player's physical or element bonus.
    static int GetWeaponSingleAtk(const LR_WeaponCell& cell, const BagWeaponSaveStruct& save);
    // The popup's split: base = trunc(_baseAtk × cycle); total with the enhancement and the
    // player's bonus; add = total − base, or base = total and add 0 when total < base.
    static void GetWeaponShowAtkValues(const LR_WeaponCell& cell, const BagWeaponSaveStruct& save,
                                       int& base, int& add);
    // trunc(addAtks ÷ cycle); a cycle of 0 is guarded: 0 per second.
    static int GetWeaponDPS(int addAtks, const LR_WeaponCell& cell,
                            const BagWeaponSaveStruct& save);
    // trunc(_baseAtk + _baseAtk × (L × 0.015)): the bag lists' sort value.
    static int GetWeaponCompareAtk(const LR_WeaponCell& cell, const BagWeaponSaveStruct& save);
    static float GetWeaponIntensifyUp(float intensify);
    // The sum of trunc(_compressValue) over the weapon's weaponenergyadd affixes (the affix
    // module's definitions; an id it does not know is skipped with its line). 0 without the
    // affix module.
    static int GetWeaponAffixEnergy(const BagWeaponSaveStruct& save);

    // ---- Extra hits ---------------------------------------------------------------------------
    // count = floor(p), morepb = p − count.
    static void GenAppendPb(float appendPb, int& count, float& morepb);
    // floor(p), plus one when a hit with chance p − floor(p) succeeds (one draw in [0, 1]).
    static int GenAppendCount(float appendPb);

    // ---- Attack runs ------------------------------------------------------------------------
    // The only builders of the fight's runs. They make fight records, so they are declared here
    // on the fight's types and defined by the fight (game/fight/attack/run/PackAssailantRuns.cpp);
    // one of the game's seams (game/README.md).
    //
    // A hit: null, with nothing made and the rule never started, when the vessel has ended;
    // otherwise the run, its rule initialised (its routine's first step run) and the run filed
    // with the vessel (and listed on its origin run). An empty vessel or rule is a caller error:
    // one line, nothing made.
    static std::shared_ptr<AssailantAtkRun> PackAssailantAtkRun(
        const std::shared_ptr<Assailantvessel>& _vessel, std::shared_ptr<AtkerRuleBase> _atkrule,
        const std::shared_ptr<EnemyUnit>& _target,
        const std::shared_ptr<AssailantAtkRun>& _fromAtk);
    // A projectile: started and listed on the vessel whatever the vessel's state (the hits it
    // would make on an ended vessel are refused).
    static void PackAssailantEmitterRun(const std::shared_ptr<Assailantvessel>& _vessel,
                                        std::shared_ptr<EmitterRuleBase> _atkrule,
                                        const std::shared_ptr<EnemyUnit>& _target,
                                        const std::shared_ptr<AssailantAtkRun>& _fromAtk);
    // A passive effect: initialised and made the vessel's assist run, replacing any earlier one.
    static void PackAssailantAssistRun(const std::shared_ptr<Assailantvessel>& _vessel,
                                       std::shared_ptr<AtkerRuleBase> _atkrule);

    // ---- Enhancement and prices ---------------------------------------------------------------
    // By k = _intensifylevel ÷ 5: 0.8, 0.65, 0.5, 0.35, 0.2 for k = 1..5, else 0.95.
    static float GetWeaponUpgradeprobability(const BagWeaponSaveStruct& save);
    // trunc(factor × loot_money ÷ 5) of the row of _droplevel, factor 2..6 for
    // intensifylevel ÷ 5 = 1..5, else 1. No row: 0 (after the table's line).
    static std::int64_t GetWeaponUpgradeMoney(const BagWeaponSaveStruct& save, int intensifylevel);
    // 5q + 5 for q = 1..5, else 5.
    static int GetWeaponUpgradeMaxIntensify(int quality);
    // Weapon chips of one affix reroll: mRandomAffixCost, times (weaponLevel − 1) from level 2.
    static int GetRandomAffixCount(int weaponLevel);
    static int GetWeaponUpgradeChip(int weaponLevel, int nextintensify, int quality);
    static int GetWeaponBreakChip(int weaponLevel, int nextintensify, int quality);
    static int GetRoleAtkAdd(int _RoleLevel);
    static std::int64_t GetRoleUpgradeMoney(int _RoleLevel);

    // ---- Decomposition (row of _droplevel; e = mean of fvefficient[0..1], period = 60 ÷ e) ----
    // trunc(loot_money × 0.4 ÷ period × 0.5 + T × 0.6), T the total enhancement cost. No row:
    // 0. An efficiency of 0 is guarded: the money part is 0, so trunc(T × 0.6).
    static int ResolveWeapon(const BagWeaponSaveStruct& save);
    // trunc(loot_money × 0.1 ÷ period). No row: 0; an efficiency of 0 is guarded: 0.
    static int ResolveSkill(const BagSkillSaveStruct& save);

    // ---- Qualities and colours ----------------------------------------------------------------
    static int FilterWeaponQuality(int quality);
    // Weapon qualities 0..5; any other: the weapon error line and grey / "FFFFFF".
    static engine::Color GetColorFormQuality(int quality);
    static std::string GetHexFormQuality(int quality);
    // Skill qualities 0..3; any other: the skill error line and grey / "FFFFFF".
    static engine::Color GetColorFQuality_Skill(int quality);
    static std::string GetHexFQuality_Skill(int quality);
    static engine::Color GetChantTypeColor(bool isAsset);

    // ---- Bag marks ----------------------------------------------------------------------------
    // Scans the bag's weapons and skills for the new mark and raises Event_UI_NewMarkEvent with
    // the two answers, once (at start-up, after each won board, when a mark is hidden).
    static void UpdateAllNewMark();

    // One error line for a guarded division (see the contract above).
    static void ReportZeroDivision(std::string_view operation, std::string_view what,
                                   std::string_view result);
};
