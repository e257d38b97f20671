/*
 * Keeps the bag as plain vectors and finds records by walking them from the front: weapons and
 * skills by _Guid, items by equality. Records made by the factory and records handed in ready-made
 * are both put at the back, and only skills are checked for a repeated _Guid on the way in.
 * Removing one weapon or skill goes through RemoveAndTellLayouts, which erases first and then
 * sends a request; the bulk removals erase and send nothing.
 */
#include "game/data/save/GameSave_Bagpack.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "framework/core/request/Interface.h"
#include "game/data/factory/GameTool_CreateFactory.h"
#include "game/data/save/ChargeSystemRequests.h"
#include "game/data/save/GameSaveMgr.h"

CF_REFLECT(GameSave_Bagpack);

namespace {

// With a repeated _Guid the earliest record wins, and the later ones stay out of reach until it is
// gone. An empty guid is compared like any other.
template <typename Record>
Record* FindByGuid(std::vector<Record>& list, const std::string& guid) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const Record& record) { return record._Guid == guid; });
    return found == list.end() ? nullptr : &*found;
}

// Erases the first record with that _Guid; true when there was one.
template <typename Record>
bool EraseByGuid(std::vector<Record>& list, const std::string& guid) {
    Record* found = FindByGuid(list, guid);
    if (!found) return false;
    // The vector is contiguous, so the distance from data() is the index: a match in the third
    // record gives 2 and erases begin() + 2. The records behind it move down one place.
    list.erase(list.begin() + (found - list.data()));
    return true;
}

// Removes one record and, when it was in the bag, asks the layouts to let its identifier go.
template <typename Request, typename Record>
bool RemoveAndTellLayouts(std::vector<Record>& list, const Record* record) {
    if (!record) return false;
    // The record may be the bag's own element, which the erase frees.
    Request request{record->_Guid};
    // A record whose _Guid is not in the bag, such as a copy of one removed earlier, stops here
    // and no request goes out.
    if (!EraseByGuid(list, request.mGuid)) return false;
    // Sent after the erase, so whoever answers finds the bag already without the record.
    Interface::Call(request);
    return true;
}

}  // namespace

GameSave_Bagpack* GameSave_Bagpack::instance() {
    return GameSaveMgr::Instance().mGameSave->GetOneSaveRecord<GameSave_Bagpack>();
}

// Reset field by field: a member added to the record must be reset here too, or a repeated call
// leaves its old value.
void GameSave_Bagpack::Initialization(GameSaveContainer& container) {
    GameSaveBase::Initialization(container);
    mListBagWeapon.clear();
    mListBagSkill.clear();
    mListBagItem.clear();
    mNextAmplification = eItemAmplificationType::None;
}

BagWeaponSaveStruct* GameSave_Bagpack::GetBagWeaponSaveFormGuid(const std::string& guid) {
    return FindByGuid(mListBagWeapon, guid);
}

BagSkillSaveStruct* GameSave_Bagpack::GetBagSkillSaveFormRes(const std::string& guid) {
    return FindByGuid(mListBagSkill, guid);
}

void GameSave_Bagpack::AddWeapons(BagWeaponSaveStruct weapon) {
    mListBagWeapon.push_back(std::move(weapon));
}

bool GameSave_Bagpack::AddSkill(BagSkillSaveStruct skill) {
    if (FindByGuid(mListBagSkill, skill._Guid)) return false;
    mListBagSkill.push_back(std::move(skill));
    return true;
}

bool GameSave_Bagpack::AddSkill(const std::string& resName, int quality, int level, int dropLevel,
                                bool /*isNew*/) {
    // The factory takes level, dropLevel, quality, while this method takes quality first. All
    // three are int, so a swapped pair would still compile.
    std::optional<BagSkillSaveStruct> skill =
        GameTool_CreateFactory::PackAtkSkillForquite(resName, level, dropLevel, quality);
    // The && keeps an empty optional from being dereferenced. False means either that the factory
    // made nothing or that the _Guid is already in the bag.
    return skill && AddSkill(std::move(*skill));
}

BagWeaponSaveStruct* GameSave_Bagpack::AddWeapon(const std::string& resName, int quality, int level,
                                                 int dropLevel, int intensify) {
    // The address is taken from the reference emplace_back returns, so it is right even when the
    // append reallocated the list.
    return &mListBagWeapon.emplace_back(
        GameTool_CreateFactory::Packweapon(resName, quality, level, dropLevel, intensify));
}

void GameSave_Bagpack::AddSkills(const std::vector<BagSkillSaveStruct>& skills) {
    // Each skill is checked against the bag as it stands by then, so a _Guid repeated within
    // `skills` is added once. The caller is not told which were left out.
    for (const BagSkillSaveStruct& skill : skills) AddSkill(skill);
}

void GameSave_Bagpack::AddItemSaveStruct(BagItemSaveStruct item) {
    mListBagItem.push_back(std::move(item));
}

bool GameSave_Bagpack::RemoveItemSave(const BagItemSaveStruct& item) {
    const auto found = std::find(mListBagItem.begin(), mListBagItem.end(), item);
    if (found == mListBagItem.end()) return false;
    mListBagItem.erase(found);
    return true;
}

int GameSave_Bagpack::HasApmlificationCount() const {
    return static_cast<int>(
        std::count_if(mListBagItem.begin(), mListBagItem.end(), [](const BagItemSaveStruct& item) {
            return item.mApmlification != eItemAmplificationType::None;
        }));
}

bool GameSave_Bagpack::ReMoveWeapon(const BagWeaponSaveStruct* weapon) {
    return RemoveAndTellLayouts<IT_ChargeSystem_RemoveWeapon>(mListBagWeapon, weapon);
}

bool GameSave_Bagpack::ReMoveSkill(const BagSkillSaveStruct* skill) {
    return RemoveAndTellLayouts<IT_ChargeSystem_RemoveSkill>(mListBagSkill, skill);
}

// Taken by value so that the bag's own list can be passed: the loop walks the copy while the
// original shrinks.
void GameSave_Bagpack::ReMoveWeapon(std::vector<BagWeaponSaveStruct> weapons) {
    for (const BagWeaponSaveStruct& weapon : weapons) EraseByGuid(mListBagWeapon, weapon._Guid);
}

void GameSave_Bagpack::ReMoveSkill(std::vector<BagSkillSaveStruct> skills) {
    for (const BagSkillSaveStruct& skill : skills) EraseByGuid(mListBagSkill, skill._Guid);
}

std::vector<BagWeaponSaveStruct> GameSave_Bagpack::ReMoveWeaponByQuality(
    int quality, const std::vector<std::string>& exclude) {
    std::vector<BagWeaponSaveStruct> removed;
    std::vector<BagWeaponSaveStruct> kept;
    // One pass moves each weapon to one of two lists, so both keep the bag order. For quality 2
    // and weapons A (2), B (1), C (2) with C excluded, A is returned and B and C stay.
    for (BagWeaponSaveStruct& weapon : mListBagWeapon) {
        const bool excluded =
            std::find(exclude.begin(), exclude.end(), weapon._Guid) != exclude.end();
        (weapon._quality == quality && !excluded ? removed : kept).push_back(std::move(weapon));
    }
    // Until this line the bag holds moved-from records, so nothing may read it earlier.
    mListBagWeapon = std::move(kept);
    return removed;
}
