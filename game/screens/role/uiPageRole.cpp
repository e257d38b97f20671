/*
 * Runs the role page: the player's totals, one row for each bag item, and the rows' sell and open
 * buttons. The saves hold the real state and the rows only copies, so a click acts only if its
 * item is still in the bag. A sale or opening changes the bag, the money and the boost, saves, and
 * then rebuilds the page with Reset. A money event in between refreshes the totals and the
 * existing rows in place.
 */
#include "game/screens/role/uiPageRole.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/core/event/EventInterface.h"
#include "framework/core/ex/Ex.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/drop/GameTool_DropOut.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSaveMgr.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/screens/charge/uiPageCharge.h"
#include "game/screens/popups/FCanvas_TipsShow.h"
#include "game/screens/role/RoleItemRules.h"
#include "game/screens/tabs/uiMainScreen.h"

CF_REFLECT(uiPageRole);

namespace {

[[maybe_unused]] const bool kRoleMethods =
    (engine::ButtonMethods::Register<uiPageRole>("btnClickSold", &uiPageRole::btnClickSold),
     engine::ButtonMethods::Register<uiPageRole>("btnClickOpen", &uiPageRole::btnClickOpen), true);

PlayerSaveStruct& Player() {
    return GameSave_Common::instance()->mPlayerSave;
}

GameSave_Bagpack& Bag() {
    return *GameSave_Bagpack::instance();
}

// Finds the item by value, so any equal item in the bag counts as this one.
bool InBag(const BagItemSaveStruct& item) {
    const std::vector<BagItemSaveStruct>& items = Bag().mListBagItem;
    return std::find(items.begin(), items.end(), item) != items.end();
}

void SetNumber(const engine::Ref<engine::Text>& text, std::int64_t value) {
    if (engine::Text* target = text.get()) target->SetText(std::to_string(value));
}

}  // namespace

// Null while there is no main screen, so callers must check the result.
uiPageRole* uiPageRole::Current() {
    uiMainScreen* main = uiMainScreen::Current();
    return main ? main->PageOf<uiPageRole>(eGameTopTable::Role) : nullptr;
}

void uiPageRole::Init() {
    // Init may be called again: the content is rebuilt each time, but the listener is registered
    // once.
    if (!mListening) {
        EventInterface::RegistEventListener(this);
        mListening = true;
    }
    Reset();
}

void uiPageRole::OnDestroy() {
    // Ends the registration made in Init, so that no event is sent to a page that is gone.
    if (mListening) EventInterface::UnRegistEventListener(this);
    mListening = false;
}

void uiPageRole::ListEventMethods(EventMethodList& methods) {
    methods.Add<&uiPageRole::MoneyChangeEvent>();
    methods.Add<&uiPageRole::UpdateWeaponsEvent>();
}

// The play time is read from the save each frame; Reset does not draw it.
void uiPageRole::Update() {
    if (engine::Text* time = mPlayerTimeTxt.get()) {
        time->SetText(kPlayTimeLabel +
                      ToolCore::GetTimeShow(engine::Mathf::TruncToInt(Player().mPlayTime)));
    }
}

void uiPageRole::Reset() {
    ResetTotals();
    ResetItems();
}

void uiPageRole::ResetTotals() {
    const PlayerSaveStruct& player = Player();
    SetNumber(mMoney, player.mMoney);
    SetNumber(mAtkphysicsTxt, player.mAddphysics);
    SetNumber(mAtkelementTxt, player.mAddelement);
    SetNumber(mWeaponchipTxt, player.mWeaponchip);
    SetNumber(mBreakchipTxt, player.mBreakchip);
}

void uiPageRole::MoneyChangeEvent(Event_UI_MoneyChangeEvent&) {
    ResetTotals();
    // An open price turns red or white with the player's money, so the rows are redrawn too. They
    // need no rebuild, as the event does not say the bag has changed.
    for (const engine::Ref<RoleItemChunk>& chunk : mChunkList) {
        if (chunk) chunk->UpdateInfo();
    }
}

void uiPageRole::ResetItems() {
    RoleItemChunk* proto = ChunkProto.get();
    if (proto) Ex_GameObject::to(proto->gameObject(), false);
    for (const engine::Ref<RoleItemChunk>& chunk : mChunkList) {
        if (!chunk) continue;
        // Hidden first, so an old row does not show beside the new ones while its destruction is
        // pending.
        chunk->gameObject()->SetActive(false);
        Ex_GameObject::safeDestory(chunk->gameObject());
    }
    mChunkList.clear();
    // The old rows are already gone by now; without a template the list just stays empty.
    if (!proto) return;
    for (const BagItemSaveStruct& item : Bag().mListBagItem) {
        RoleItemChunk* chunk = engine::Object::Instantiate(proto);
        Ex_Transform::toParentClear(chunk->transform(), proto->transform()->parent());
        // The copy comes from the hidden template and is still inactive here, so the row appears
        // with its texts already filled.
        chunk->SetData(item);
        chunk->gameObject()->SetActive(true);
        mChunkList.emplace_back(chunk);
    }
}

void uiPageRole::btnClickSold(RoleItemChunk* _chunk) {
    if (!_chunk) return;
    const BagItemSaveStruct item = _chunk->saveData();
    GameSave_Bagpack& bag = Bag();
    // Priced before the boost is replaced below: with solidMoneyUp pending, a _soldcost of 30 pays
    // 60.
    const int sale = RoleItemRules::SaleValue(item, bag.mNextAmplification);
    // If the item cannot be removed, nothing is paid and the boost stays.
    if (!bag.RemoveItemSave(item)) return;
    // The old boost is used up by this sale even if it did not affect the price; a junk item puts
    // its own in its place.
    bag.mNextAmplification = RoleItemRules::AfterSale(item);
    GameSave_Common::instance()->AddMoney(sale);
    GameSaveMgr::Instance().SaveAll();
    Reset();
}

// Makes the checks that can refuse an opening before it changes anything, so a refused click costs
// neither the item nor money nor the boost. After that it takes the item and the cost, gives the
// content, clears the boost, saves and rebuilds the rows.
void uiPageRole::btnClickOpen(RoleItemChunk* _chunk) {
    if (!_chunk) return;
    const BagItemSaveStruct item = _chunk->saveData();
    if (!RoleItemRules::CanOpen(item._type) || !InBag(item)) return;
    GameSave_Bagpack& bag = Bag();
    GameSave_Common& common = *GameSave_Common::instance();
    // Uses the boost still pending: with openDesc, a cost of 7 becomes 3.
    const int cost = RoleItemRules::OpenCost(item, bag.mNextAmplification);
    if (common.GetMoney() < cost) return;
    const bool box = RoleItemRules::IsBox(item._type);
    std::optional<std::string> boxWeapon;
    // The weapon is drawn before anything is paid, so a box whose draw fails stays in the bag.
    if (box && !(boxWeapon = DrawBoxWeapon(item))) return;

    bag.RemoveItemSave(item);
    common.AddMoney(-cost);
    std::optional<BagWeaponSaveStruct> weapon;
    const int amount = engine::Mathf::TruncToInt(item._value);
    switch (item._type) {
        case eItemType::weaponboxpurple:
        case eItemType::weaponboxorange:
            // Must run before the boost is cleared below, because CreateWeapon reads it for the
            // odds. boxWeapon has a value here, since a box without one has returned above.
            weapon = CreateWeapon(item, item._type == eItemType::weaponboxorange, *boxWeapon);
            break;
        case eItemType::physics:
            common.mPlayerSave.mAddphysics += amount;
            break;
        case eItemType::element:
            common.mPlayerSave.mAddelement += amount;
            break;
        // Only weapon chips get here: CanOpen lets through the two boxes, physics, element and
        // weaponChip, and the others have their own case.
        default:
            common.AddWeaponchip(amount);
            break;
    }
    // Cleared after any opening, even one the boost had no effect on, such as solidMoneyUp.
    bag.mNextAmplification = eItemAmplificationType::None;
    GameSaveMgr::Instance().SaveAll();
    Reset();
    // Comes after the save and the rebuild, so the popup reports an opening that is already
    // complete.
    if (weapon) ShowBoxWeapon(*weapon);
}

// Picks one of the box's names at random, or logs the reason and returns nothing. It changes no
// save data, so the caller can still call the opening off.
std::optional<std::string> uiPageRole::DrawBoxWeapon(const BagItemSaveStruct& item) {
    const std::vector<std::string> names = RoleItemRules::BoxWeapons(item);
    if (names.empty()) {
        Ex::logError("Role page: the box \"" + item._iteminfoname + "\" names no weapon");
        return std::nullopt;
    }
    // The index runs from 0 to size - 1, which needs the non-empty list checked above. A name
    // listed twice holds two of the places.
    const std::string& name =
        names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    // Only the drawn name is looked up, so another click on the same box may draw a name that has
    // a definition.
    if (!GameTool_Resource::GetLocalRes_Weapon(name)) {
        Ex::logError("Role page: the box \"" + item._iteminfoname + "\" names the weapon \"" +
                     name + "\", which has no definition");
        return std::nullopt;
    }
    return name;
}

BagWeaponSaveStruct uiPageRole::CreateWeapon(const BagItemSaveStruct& _save, bool _isorg,
                                             const std::string& name) {
    // An orange box under weaponRateUP gets 20 here and passes 20 and 80 on; without the boost it
    // passes 10 and 90.
    const int better = RoleItemRules::BetterChance(_isorg, Bag().mNextAmplification);
    return GameTool_DropOut::CreateWeaponFBox(name, engine::Mathf::TruncToInt(_save._value), _isorg,
                                              better, 100 - better);
}

void uiPageRole::ShowBoxWeapon(const BagWeaponSaveStruct& weapon) {
    const LR_WeaponCell* definition = GameTool_Resource::GetLocalRes_Weapon(weapon._resName);
    // Without a definition the resource name is shown, so the popup still has a line.
    const std::string name = definition ? definition->_name : weapon._resName;
    if (FCanvas_TipsShow* tips = FCanvas_TipsShow::Instance()) {
        tips->Show(nullptr);
        // The colour tag closes before "x1", so only the name takes the quality's colour.
        tips->Set(kBoxTitle, {"<color=#" + GameTool_Vals::GetHexFormQuality(weapon._quality) + ">" +
                              name + "</color>x1"});
    }
    // Stands outside the popup's check, so the charge page is updated even when no popup could be
    // made.
    if (uiPageCharge* charge = uiPageCharge::Current()) charge->AllUpdate();
}
