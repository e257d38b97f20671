#pragma once
// One bag item on the role page, a copy of the page's hidden template row: the title and icon of
// the item's text record (iteminfo), its explanation filled for its kind, and two buttons, sell
// and open, each with a child text "btnValueText" for its price. The row shows a copy of its bag
// item; the page finds the item in the bag again by value.
//
//   kind                                content ("explain" as a format)        open button
//   physics, element, weaponChip        {0} = _value with no decimals          shown
//   weaponboxpurple, weaponboxorange    {0} = the weapons' names joined by ",",  shown
//                                       {1} = the better quality's chance, {2} = the rest
//   None, junksell                      unchanged                              hidden
//
// Prices follow the pending boost (RoleItemRules.h): the open price "-<cost>", red while the
// player's money is below it, else white; the sale "+<money>". A row whose item or text record is
// missing keeps the template's texts.

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/save/BagSaveStructs.h"
#include "game/data/tables/ItemInfoMgr.h"
#include "game/data/tables/iteminfo.h"

class RoleItemChunk : public engine::MonoBehaviour {
public:
    static constexpr const char* _iconPath = ItemInfoMgr::kIconFolder;
    static constexpr const char* kPriceText = "btnValueText";

    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> ContetTxt;
    engine::Ref<engine::Image> IconImg;
    engine::Ref<engine::GameObject> soldBtnObj;
    engine::Ref<engine::GameObject> getBtnObj;

    // Keeps a copy of the item, looks up its text record, then UpdateInfo.
    void SetData(const BagItemSaveStruct& _BagItem);
    void UpdateInfo();

    const BagItemSaveStruct& saveData() const { return mBagItem; }
    const iteminfo* itemInfo() const { return mItenInfo ? &*mItenInfo : nullptr; }

    // The text of a button's price, or null.
    static engine::Text* PriceText(const engine::Ref<engine::GameObject>& button);

private:
    std::string Content() const;

    BagItemSaveStruct mBagItem;
    std::optional<iteminfo> mItenInfo;

    BOOST_DESCRIBE_CLASS(RoleItemChunk, (engine::MonoBehaviour),
                         (titleTxt, ContetTxt, IconImg, soldBtnObj, getBtnObj), (), ())
};
