#pragma once
// The bag save record: owned weapons, skills and items, in the order they came, and the boost a
// sold junk item leaves for the next item action. One live record in the game's save container,
// changed in place; SaveAll stores it.
//
// Records are values in their lists. Lookups return a pointer into the list, valid until the
// list changes. Weapons and skills are matched by _Guid, items by value.
//
// Single removals (ReMoveWeapon / ReMoveSkill of one record) also let the machine layouts being
// edited drop the identifier, through IT_ChargeSystem_RemoveWeapon / _RemoveSkill answered by the
// charge system above; the list removals (the fast-decompose panels) leave the layouts alone.

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "framework/core/save/GameSaveBase.h"
#include "game/data/save/BagSaveStructs.h"

class GameSave_Bagpack : public GameSaveBase {
public:
    // The save's record; its first use creates and loads the whole save (GameSaveMgr).
    static GameSave_Bagpack* instance();

    std::vector<BagWeaponSaveStruct> mListBagWeapon;
    std::vector<BagSkillSaveStruct> mListBagSkill;
    std::vector<BagItemSaveStruct> mListBagItem;
    eItemAmplificationType mNextAmplification = eItemAmplificationType::None;

    // Empty lists and no boost.
    void Initialization(GameSaveContainer& container) override;

    BagWeaponSaveStruct* GetBagWeaponSaveFormGuid(const std::string& guid);
    // Matches the identifier, not the definition name.
    BagSkillSaveStruct* GetBagSkillSaveFormRes(const std::string& guid);

    // Appends, also a weapon already in the bag (capacity is the drop rules' business).
    void AddWeapons(BagWeaponSaveStruct weapon);
    // Appends unless a skill with that _Guid is in the bag; true when it was added.
    bool AddSkill(BagSkillSaveStruct skill);
    // A skill made by the item factory (PackAtkSkillForquite: quality capped by the drop level
    // and 2, Assist skills 1), added as above; false when the name has no definition. `isNew`
    // is not used: the factory's records are new.
    bool AddSkill(const std::string& resName, int quality, int level, int dropLevel, bool isNew);
    // A weapon made by the item factory with that forced quality (Packweapon), appended; the
    // record in the bag, valid until the list changes.
    BagWeaponSaveStruct* AddWeapon(const std::string& resName, int quality, int level,
                                   int dropLevel, int intensify);
    void AddSkills(const std::vector<BagSkillSaveStruct>& skills);
    void AddItemSaveStruct(BagItemSaveStruct item);
    // Removes the first item equal to `item`; true when there was one.
    bool RemoveItemSave(const BagItemSaveStruct& item);
    // The number of items that carry a boost.
    int HasApmlificationCount() const;

    // Removes the weapon with that record's _Guid; true when one was removed, and only then are
    // the layouts told. Null gives false.
    bool ReMoveWeapon(const BagWeaponSaveStruct* weapon);
    bool ReMoveSkill(const BagSkillSaveStruct* skill);
    // Removes each listed record (the list may be the bag's own); the layouts are not told.
    void ReMoveWeapon(std::vector<BagWeaponSaveStruct> weapons);
    void ReMoveSkill(std::vector<BagSkillSaveStruct> skills);
    // Removes every weapon of that quality whose _Guid is not excluded; returns them in bag order.
    std::vector<BagWeaponSaveStruct> ReMoveWeaponByQuality(int quality,
                                                           const std::vector<std::string>& exclude);

    BOOST_DESCRIBE_CLASS(GameSave_Bagpack, (GameSaveBase),
                         (mListBagWeapon, mListBagSkill, mListBagItem, mNextAmplification), (), ())
};
