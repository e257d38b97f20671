#pragma once
// The affix module of the game stage: the definitions of "Config_Json/affixability" in pools by
// main type, the 13 weighted slot kinds, the rolls of a weapon's affixes and rerolls, and which
// enchant-up affixes are active (their skill is in the skill drop pool).
//
//   MHAffixUpgrade::instance()->FillAffix(weapon);  // as many affixes as the weapon's quality
//
// A roll clears every slot kind's additions, takes the slot set of the affix count (property1-2
// for one affix; then the enchant-up, line and enchant-active kinds join with lowered weights),
// and draws one slot per affix without putting it back, so no slot kind is used twice. A slot
// is drawn by r in [0, total weight]: the first slot with r below its weight, else r loses that
// weight and the walk goes on; a draw that passes every slot (r exactly on the total) picks a
// slot uniformly. The slot's pool then gives the definition (see CreateAffixSaveStruct).
//
// A saved affix id the table no longer has is skipped wherever a weapon's affixes are read,
// with one line, and the weapon keeps its other affixes:
//   "MHAffixUpgrade: affix <id> is not in the affix table; it is skipped"
// A slot whose pool is empty yields no affix, with one line:
//   "MHAffixUpgrade: no affix definition for slot <kind>; the affix is left out"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/stage/ModuleHandlerBase.h"
#include "game/data/affix/AffixAssemble.h"
#include "game/data/affix/AffixJsonTray.h"
#include "game/data/save/BagSaveStructs.h"

class MHAffixUpgrade : public ModuleHandlerBase {
public:
    static constexpr const char* kTable = "affixability";
    static constexpr float _basePb = 1000.0f;

    // The current stage's affix module; null when there is none.
    static MHAffixUpgrade* instance();

    engine::OrderedMap<std::string, std::unique_ptr<AffixJsonTray>> _data;
    std::vector<AffixJsonTray*> mAllocPropertys;
    std::vector<AffixJsonTray*> mAllocLinetoward;
    std::vector<AffixJsonTray*> mAllocEnchanUp;
    std::vector<AffixJsonTray*> mAllocEnchanUpPB;
    std::vector<AffixJsonTray*> mAllocEnchanActive;
    engine::OrderedMap<std::string, std::unique_ptr<AffixAssemble>> AffixAsseDBF;

    void Initialize(StageBase* stage) override;
    void Destory() override;
    void goToStart() {}

    // ReloadJson, then the 13 slot kinds of weight 1000.
    void Init();
    void ReloadJson();

    // The definition of an id, or null (no line).
    AffixJsonTray* GetAffixJsonTray(const std::string& id);
    // The definition of a saved affix, or null with the skipped-affix line.
    AffixJsonTray* GetSavedAffixJsonTray(const AffixSaveStruct& save);

    // Rolls the weapon's affixes: as many as its quality; a quality of 0 or less leaves them.
    void FillAffix(BagWeaponSaveStruct& weapon);
    // Replaces the weapon's affixes by the listed ids (value 1, level 0, a random active slot);
    // an empty list changes nothing. Unknown ids are skipped with the line.
    void FillAffix(BagWeaponSaveStruct& weapon, const std::vector<std::string>& ids);
    // As many new random affixes as the list holds; the caller replaces the weapon's list.
    std::vector<AffixSaveStruct> RandomAffix(const std::vector<AffixSaveStruct>& affixs);
    std::vector<AffixSaveStruct> GetAffixs(int count);
    // Marks inactive every enchant-up definition, then active the first of each enchant-up pool
    // whose enchanres is in the skill drop pool, for each pool name.
    void SyncEnchanUpSkillActive();

    // ---- The steps of a roll -------------------------------------------------------------------
    void ClearAffixAssemble();
    AffixAssemble* GetAffixAss(eAffixAssembleType kind);
    AffixAssemble* GetAffixAss(eAffixAssembleType kind, float addPb);
    std::vector<AffixAssemble*> GetAffixAssemblesByNumber(int number);
    // Draws one slot and takes it out of `list`; null for an empty list.
    AffixAssemble* RandomAffixAssembleOne(std::vector<AffixAssemble*>& list);
    // The affix of a slot, its definition chosen by the slot's pool; nothing for an empty pool.
    std::optional<AffixSaveStruct> CreateAffixSaveStruct(
        const AffixAssemble& slot, const std::vector<AffixSaveStruct>& existing);
    // A property definition: each one, then once more each one not yet among `existing`.
    AffixJsonTray* GetAffixJsonTray(const std::vector<AffixJsonTray*>& list,
                                    const std::vector<AffixSaveStruct>& existing);
    // Uniformly among the active ones when _isweedUnative and any is active, else among all.
    AffixJsonTray* GetAffixJsonTray(const std::vector<AffixJsonTray*>& _list, bool _isweedUnative);

    BOOST_DESCRIBE_CLASS(MHAffixUpgrade, (ModuleHandlerBase), (), (), ())

private:
    static void SetSkillActive(const std::vector<AffixJsonTray*>& list, bool active);
    static void UpdateSkillAcitve(const std::vector<AffixJsonTray*>& list,
                                  const std::vector<std::string>& names);
    // Appends `count` rolled affixes to `into`, each seeing those before it.
    void RollInto(std::vector<AffixSaveStruct>& into, int count);
};
