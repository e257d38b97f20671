/*
 * Draws one bag row from the row's own copies of the item and its text record. SetData takes the
 * copies and calls UpdateInfo, which can also be called alone to refresh prices and odds after
 * money or the boost has changed. Costs and chances come from RoleItemRules, which the page uses
 * too, so the row shows the figures the page works with.
 */
#include "game/screens/role/RoleItemChunk.h"

#include "engine/assets/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/text/TextFormat.h"
#include "framework/utils/ex/Ex_GameObject.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/global/MHGlobalData.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/data/save/GameSave_Common.h"
#include "game/screens/role/RoleItemRules.h"

CF_REFLECT(RoleItemChunk);

namespace {

// Read anew at each refresh and not kept in the row, since a sale or an opening changes it.
eItemAmplificationType Pending() {
    return GameSave_Bagpack::instance()->mNextAmplification;
}

// Gives the display names in the box's order; a name without a definition appears as it is written
// in the item.
std::string WeaponNames(const BagItemSaveStruct& item) {
    std::string names;
    for (const std::string& name : RoleItemRules::BoxWeapons(item)) {
        const LR_WeaponCell* definition = GameTool_Resource::GetLocalRes_Weapon(name);
        if (!names.empty()) names += ",";
        names += definition ? definition->_name : name;
    }
    return names;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.get()) target->SetText(value);
}

}  // namespace

void RoleItemChunk::SetData(const BagItemSaveStruct& _BagItem) {
    mBagItem = _BagItem;
    // Dropped before the lookup, so an item without a record does not get the text of the one
    // before it.
    mItenInfo.reset();
    const MHGlobalData* data = MHGlobalData::instance();
    if (data && data->mItemInfo) {
        if (const iteminfo* row = data->mItemInfo->GetItemSingle(mBagItem._iteminfoname)) {
            mItenInfo = *row;
        }
    }
    UpdateInfo();
}

engine::Text* RoleItemChunk::PriceText(const engine::Ref<engine::GameObject>& button) {
    return button ? ToolCore::FindScriptInChild<engine::Text>(button, kPriceText) : nullptr;
}

void RoleItemChunk::UpdateInfo() {
    // Without a record nothing is touched, the buttons' visibility included.
    if (!mItenInfo) return;
    SetText(titleTxt, mItenInfo->title);
    if (engine::Image* icon = IconImg.get()) {
        icon->SetSprite(
            engine::Resources::Load<engine::Sprite>(std::string(_iconPath) + mItenInfo->iconname));
    }
    SetText(ContetTxt, Content());
    Ex_GameObject::to(getBtnObj.get(), RoleItemRules::CanOpen(mBagItem._type));
    Ex_GameObject::to(soldBtnObj.get(), true);

    const eItemAmplificationType pending = Pending();
    const int cost = RoleItemRules::OpenCost(mBagItem, pending);
    if (engine::Text* price = PriceText(getBtnObj)) {
        price->SetText("-" + std::to_string(cost));
        // The page refuses an opening by the same comparison, so money equal to the cost stays
        // white and is enough.
        price->SetColor(GameSave_Common::instance()->GetMoney() < cost ? engine::Color::red
                                                                       : engine::Color::white);
    }
    if (engine::Text* sale = PriceText(soldBtnObj)) {
        sale->SetText("+" + std::to_string(RoleItemRules::SaleValue(mBagItem, pending)));
    }
}

// Needs mItenInfo to be set; UpdateInfo has checked it before calling.
std::string RoleItemChunk::Content() const {
    const std::string& explain = mItenInfo->explain;
    switch (mBagItem._type) {
        case eItemType::physics:
        case eItemType::element:
        case eItemType::weaponChip:
            // The number becomes text first, so 12 goes into the explanation as "12", whatever
            // format its placeholder has by default.
            return engine::TextFormat::Format(
                explain, engine::TextFormat::Format("{0:F0}", mBagItem._value));
        case eItemType::weaponboxpurple:
        case eItemType::weaponboxorange: {
            // The two chances add up to 100: a purple box shows 20 and 80, or 40 and 60 under
            // weaponRateUP.
            const int better = RoleItemRules::BetterChance(
                mBagItem._type == eItemType::weaponboxorange, Pending());
            return engine::TextFormat::Format(explain, WeaponNames(mBagItem), better, 100 - better);
        }
        default:
            return explain;
    }
}
