/*
 * Brings up the game's skill page with its item popups and lets a test reach them as a player
 * does. SetUp remembers the shared definitions that tests may change and TearDown writes them
 * back, while the tap helpers switch the bag's tab, redraw the page and press the card whose
 * record has the guid. Text and Shown read widgets and accept null references.
 */
#include "tests/game_screens/charge/ItemPopupFixture.h"

#include <cstdlib>

#include "game/data/resource/GameTool_Resource.h"

namespace screens_testing {

void ItemPopupFixture::SetUp() {
    ChargePageFixture::SetUp();
    swordModes_ = GameTool_Resource::GetLocalRes_Weapon(kSword)->_SearchSys;
    thumpAppend_ = Thump()._appendPb;
    thumpKind_ = Thump()._AbilityObj->_abilitytype;
}

void ItemPopupFixture::TearDown() {
    // The definitions are shared between tests, so a changed value would otherwise carry over into
    // the next one.
    GameTool_Resource::GetLocalRes_Weapon(kSword)->_SearchSys = swordModes_;
    Thump()._appendPb = thumpAppend_;
    Thump()._AbilityObj->_abilitytype = thumpKind_;
    ChargePageFixture::TearDown();
}

LR_SkillCell& ItemPopupFixture::Thump() {
    return *GameTool_Resource::GetLocalRes_Skill(kThump);
}

AffixSaveStruct ItemPopupFixture::Affix(const std::string& id, float value) {
    AffixSaveStruct affix;
    affix._resName = id;
    affix._eActivetype = "None";
    affix._compressValue = value;
    return affix;
}

FCanvas_WeponInfo& ItemPopupFixture::Weapon() {
    FCanvas_WeponInfo* popup = FCanvas_WeponInfo::Instance();
    if (!popup) {
        // ADD_FAILURE only records the failure, and there is no object to return a reference to,
        // so the whole test program stops here.
        ADD_FAILURE() << "no weapon popup";
        std::abort();
    }
    return *popup;
}

FCanvas_SkillsInfo& ItemPopupFixture::Skill() {
    FCanvas_SkillsInfo* popup = FCanvas_SkillsInfo::Instance();
    if (!popup) {
        ADD_FAILURE() << "no skill popup";
        std::abort();
    }
    return *popup;
}

void ItemPopupFixture::TapWeaponCard(const std::string& guid) {
    Page().SelectTab(Page().mBpTab_Weapon.get(), false);
    // Redrawn before the search, so that the cards match records a test has just put in the bag.
    Page().AllReset();
    for (const auto& card : Page().mBagPackWeaponRoot->weapons()) {
        if (card->saveData()._Guid == guid) return card->BtnClickHandler();
    }
    ADD_FAILURE() << "no weapon card " << guid;
}

void ItemPopupFixture::TapSkillCard(const std::string& guid) {
    Page().SelectTab(Page().mBpTab_Skill.get(), false);
    Page().AllReset();
    for (const auto& card : Page().mBagPackSkillRoot->skills()) {
        if (card->saveData()._Guid == guid) return card->BtnClickHandler();
    }
    ADD_FAILURE() << "no skill card " << guid;
}

std::string ItemPopupFixture::Text(const engine::Ref<engine::Text>& text) {
    return text ? text->text() : "(no text)";
}

bool ItemPopupFixture::Shown(const engine::Ref<engine::GameObject>& object) {
    // Counts the parents too: an active object under an inactive root is not shown.
    return object && object->activeInHierarchy();
}

bool ItemPopupFixture::Shown(const engine::Ref<engine::Text>& text) {
    return text && text->gameObject()->activeInHierarchy();
}

}  // namespace screens_testing
