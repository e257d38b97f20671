#pragma once
// The role page (the Role tab): the player's totals (money, the physical and element attack
// bonuses, weapon chips, break chips, the time online) over the bag's items, one row each
// (RoleItemChunk.h), which are sold for money or opened for their effect. It is the page of the
// main screen's Role slot (Current()); the shell's main-screen adapter calls Init at the start
// of the game stage and Reset when the tab is chosen.
//
//   Init      joins the stage's bus (once), then Reset
//   Reset     the totals, then the rows rebuilt from the bag, in bag order
//   every frame while shown: "在线时间:" and the play time as hh:mm:ss
//   Event_UI_MoneyChangeEvent        the totals and the rows' prices (red / white) shown anew
//   Event_Game_UpdateWeaponsEvent    Reset (a won board that changed the bag)
//
// Sell: the sale (RoleItemRules.h) is paid only once the item has left the bag; the pending boost
// becomes the junk item's own, or none. Open (boxes, attack material, weapon chips): nothing while
// the money is below the cost; a box whose drawn weapon name has no definition is refused with one
// error line and takes nothing. Else the item leaves the bag, the cost is taken, the effect given
// (a box weapon, the attack bonus, chips) and the boost used up. Both then save everything and
// Reset; an opened box shows the tips "获得武器" with the weapon in its quality's colour and
// redraws the skill page. A row whose item is no longer in the bag changes nothing.

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/event/EventMethods.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/data/save/Event_UI_MoneyChangeEvent.h"
#include "game/fight/loop/FightSettleEvents.h"
#include "game/screens/role/RoleItemChunk.h"

class uiPageRole : public engine::MonoBehaviour, public IEventListener {
public:
    static constexpr const char* kPlayTimeLabel = "在线时间:";
    static constexpr const char* kBoxTitle = "获得武器";

    engine::Ref<engine::Text> mMoney;
    engine::Ref<engine::Text> mAtkphysicsTxt;
    engine::Ref<engine::Text> mAtkelementTxt;
    engine::Ref<engine::Text> mWeaponchipTxt;
    engine::Ref<engine::Text> mBreakchipTxt;
    engine::Ref<engine::Text> mPlayerTimeTxt;
    engine::Ref<RoleItemChunk> ChunkProto;

    // The page of the main screen's Role slot; null without one.
    static uiPageRole* Current();

    void Init();
    void Reset();
    void ResetItems();
    void btnClickSold(RoleItemChunk* _chunk);
    void btnClickOpen(RoleItemChunk* _chunk);
    // A weapon of the box `name` (drawn from the box's list and checked by the caller), made and
    // put in the bag by the drops: orange boxes one quality higher, the chance of one more by
    // RoleItemRules::BetterChance.
    BagWeaponSaveStruct CreateWeapon(const BagItemSaveStruct& _save, bool _isorg,
                                     const std::string& name);

    const std::vector<engine::Ref<RoleItemChunk>>& chunks() const { return mChunkList; }

    void MoneyChangeEvent(Event_UI_MoneyChangeEvent&);
    void UpdateWeaponsEvent(Event_Game_UpdateWeaponsEvent&) { Reset(); }
    void ListEventMethods(EventMethodList& methods) override;

    BOOST_DESCRIBE_CLASS(uiPageRole, (engine::MonoBehaviour),
                         (mMoney, mAtkphysicsTxt, mAtkelementTxt, mWeaponchipTxt, mBreakchipTxt,
                          mPlayerTimeTxt, ChunkProto),
                         (), ())

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ResetTotals();
    // The box weapon's name drawn from the item's list, when it names a definition; else one
    // error line and none.
    static std::optional<std::string> DrawBoxWeapon(const BagItemSaveStruct& item);
    static void ShowBoxWeapon(const BagWeaponSaveStruct& weapon);

    std::vector<engine::Ref<RoleItemChunk>> mChunkList;
    bool mListening = false;
};
