/*
 * Keeps one card object in step with each bag weapon record that has a definition. A redraw reuses
 * cards by guid, creates missing ones and destroys the rest, then reads the working layout to
 * learn which cards are equipped. The two card vectors are the shared state: mWeapons stays in bag
 * order, mEquips follows the order of the layout's cells, and both are rebuilt together. Legends,
 * compare marks, clicks and the selection calls all work on those vectors, so they reflect the
 * last load rather than the current bag or layout.
 */
#include "game/screens/charge/uiBagWeaponMgr.h"

#include <algorithm>
#include <climits>

#include "engine/log/Debug.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/screens/charge/BagListLayout.h"
#include "game/screens/charge/ItemPopups.h"
#include "game/screens/charge/uiPageCharge.h"

CF_REFLECT(uiBagWeaponMgr);

// The load has to come first: the legend and compare passes only touch the cards it leaves in
// mWeapons and mEquips, so a newly created card would otherwise miss both.
void uiBagWeaponMgr::Reset() {
    LoadDataFromSave();
    SetShowScopeLegend();
    UpdateCompareInfo();
}

void uiBagWeaponMgr::LoadDataFromSave() {
    // A working copy of the previous cards. What the loop below does not take out of it counts as
    // gone and is destroyed, including the card of a record whose definition no longer loads.
    std::vector<engine::Ref<uiBagPack_weaponProto>> old = mWeapons;
    std::vector<engine::Ref<uiBagPack_weaponProto>> kept;
    for (const BagWeaponSaveStruct& record : GameSave_Bagpack::instance()->mListBagWeapon) {
        LR_WeaponCell* definition = GameTool_Resource::GetLocalRes_Weapon(record);
        if (!definition) {
            engine::Debug::LogError("uiBagWeaponMgr: no weapon definition \"" + record._resName +
                                    "\" for the bag weapon " + record._Guid);
            continue;
        }
        uiBagPack_weaponProto* card = BagListLayout::TakeByGuid(old, record._Guid);
        if (card) {
            // A reused card is set again because its record can have changed since the last redraw
            // while the guid stayed the same.
            card->Set(*definition, record);
        } else {
            card = CreateProto(record, *definition);
        }
        if (!card) continue;
        // Every kept card starts unequipped, so a weapon taken off the layout loses its mark; the
        // pass over the layout further down marks the placed ones again.
        card->SetEquip(false);
        kept.push_back(card);
    }
    mEquips.clear();
    for (const engine::Ref<uiBagPack_weaponProto>& gone : old) {
        if (!gone) continue;
        gone->gameObject()->SetActive(false);  // out of the layout at once
        engine::Object::Destroy(gone->gameObject());
    }
    mWeapons = std::move(kept);
    MHChargeSystem* charge = MHChargeSystem::instance();
    // Without a charge system, an editor or a current layout, mEquips stays empty and the whole
    // list counts as unequipped.
    if (const CSE_Root* layout =
            charge && charge->mEidtor ? charge->mEidtor->curentCSE() : nullptr) {
        // Walking cells on the outside makes mEquips follow cell order, which WeaponSort relies on
        // to put the last cell's weapon in front. A cell whose value matches no card adds nothing.
        for (const std::shared_ptr<CSE_Single>& cell : layout->weaponList()) {
            for (const engine::Ref<uiBagPack_weaponProto>& card : mWeapons) {
                if (card->saveData()._Guid != cell->value()) continue;
                card->SetEquip(true);
                mEquips.push_back(card);
            }
        }
    }
    BagListLayout::SetContentWidth(mScrollRect ? mScrollRect->content() : nullptr,
                                   static_cast<int>(mWeapons.size()), kRows, kColumnPitch);
    // Sorting waits until here because it needs both the finished card list and mEquips.
    WeaponSort();
}

// Returns null when the template or the content root is not set; the load then skips that record,
// which gets no card.
uiBagPack_weaponProto* uiBagWeaponMgr::CreateProto(const BagWeaponSaveStruct& record,
                                                   LR_WeaponCell& definition) {
    const uiBagPack_weaponProto* proto = mweaponProto.get();
    if (!proto || !mContentRoot) return nullptr;
    uiBagPack_weaponProto* card = engine::Object::Instantiate(proto);
    Ex_Transform::toParentClear(card->transform(), mContentRoot.get());
    card->gameObject()->SetName("weapon_" + definition._name);
    card->gameObject()->SetActive(true);
    // The callback holds a Ref and checks it on each click, so a click that comes after the list
    // is gone does nothing.
    engine::Ref<uiBagWeaponMgr> self = this;
    card->Init([self](uiBagPack_weaponProto& clicked) {
        if (uiBagWeaponMgr* list = self.get()) list->WeaponProtoClickBtn(clicked);
    });
    card->SetScrollRoot(mScrollRect.get());
    card->Set(definition, record);
    return card;
}

// Only the sibling order changes; mWeapons itself keeps bag order. The sort is ascending, and
// moving each card to the front in turn reverses it: qualities 1, 3, 2 sort to 1, 2, 3 and end up
// as 3, 2, 1. Cards equal in quality and attack also come out reversed, the later bag record in
// front.
void uiBagWeaponMgr::WeaponSort() {
    std::vector<uiBagPack_weaponProto*> order;
    for (const engine::Ref<uiBagPack_weaponProto>& card : mWeapons) order.push_back(card.get());
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        if (a->saveData()._quality != b->saveData()._quality) {
            return a->saveData()._quality < b->saveData()._quality;
        }
        return a->CompareAtk() < b->CompareAtk();
    });
    for (uiBagPack_weaponProto* card : order) card->transform()->SetAsFirstSibling();
    // Runs after the general order so that the equipped cards pass all others. With equipped A
    // then B, A goes to the front and B goes before it.
    for (const engine::Ref<uiBagPack_weaponProto>& card : mEquips) {
        card->transform()->SetAsFirstSibling();
    }
}

void uiBagWeaponMgr::SetShowScopeLegend() {
    const bool show = mParentLogic && mParentLogic->showScopeLegend();
    for (const engine::Ref<uiBagPack_weaponProto>& card : mWeapons) card->SetShowScopeLegend(show);
}

void uiBagWeaponMgr::UpdateCompareInfo() {
    // A start value meant to lie above real attack values, so the first equipped card replaces it.
    // Equipped attacks of 120 and 90 give 90. With nothing equipped it is not used.
    int weakest = 999999999;
    for (const engine::Ref<uiBagPack_weaponProto>& card : mEquips) {
        weakest = std::min(weakest, card->CompareAtk());
    }
    if (mEquips.empty()) {
        for (const engine::Ref<uiBagPack_weaponProto>& card : mWeapons) {
            card->UpdateCompareInfo(0, true);
        }
        return;
    }
    for (const engine::Ref<uiBagPack_weaponProto>& card : mWeapons) {
        card->UpdateCompareInfo(weakest, false);
    }
    // Must follow the loop above, which also gave the equipped cards the weakest value; this
    // overwrites it with the arguments used when nothing is equipped.
    for (const engine::Ref<uiBagPack_weaponProto>& card : mEquips) card->UpdateCompareInfo(0, true);
}

void uiBagWeaponMgr::UpdateWeaponIntensify() {
    for (const engine::Ref<uiBagPack_weaponProto>& card : mWeapons) card->UpdateWeaponIntensify();
}

bool uiBagWeaponMgr::_selectMode() const {
    const uiPageCharge* page = mParentLogic.get();
    // Tested in the hierarchy, so a panel that is itself active under a hidden parent does not
    // count as open.
    return page && page->mFastWeaponSold &&
           page->mFastWeaponSold->gameObject()->activeInHierarchy();
}

bool uiBagWeaponMgr::isEquiped(const BagWeaponSaveStruct& record) const {
    return std::any_of(mEquips.begin(), mEquips.end(), [&](const auto& card) {
        return card && card->saveData()._Guid == record._Guid;
    });
}

// This is the card of the last bag record that got one, which need not be the card shown first,
// since the sort leaves mWeapons alone.
uiBagPack_weaponProto* uiBagWeaponMgr::GetFirstWeapon() const {
    return mWeapons.empty() ? nullptr : mWeapons.back().get();
}

void uiBagWeaponMgr::WeaponProtoClickBtn(uiBagPack_weaponProto& card) {
    if (!_selectMode()) {
        ItemPopups::ShowWeaponOfGuid(card.saveData()._Guid);
        return;
    }
    // Unselecting is always allowed; only adding to the selection can be refused.
    if (card.Select()) {
        card.Selected(false);
    } else {
        const auto selected = std::count_if(mWeapons.begin(), mWeapons.end(),
                                            [](const auto& each) { return each->Select(); });
        const auto bagCount = GameSave_Bagpack::instance()->mListBagWeapon.size();
        // With nothing equipped, one bag weapon has to stay: of 5 records, 4 can be selected and
        // the fifth click is refused. With something equipped, only the equipped cards are
        // refused. The signed cast keeps an empty bag at -1 instead of wrapping to a huge unsigned
        // number.
        const bool refused = mEquips.empty() ? selected >= static_cast<std::ptrdiff_t>(bagCount) - 1
                                             : card.isEquip();
        if (refused) return;
        card.Selected(true);
    }
    if (mParentLogic && mParentLogic->mFastWeaponSold)
        mParentLogic->mFastWeaponSold->UpdateChipValue();
}

void uiBagWeaponMgr::Selection_Cancel() {
    for (const engine::Ref<uiBagPack_weaponProto>& card : mWeapons) card->Selected(false);
}

void uiBagWeaponMgr::Selection_force(const std::vector<bool>& toggles) {
    const int count = static_cast<int>(toggles.size());
    for (const engine::Ref<uiBagPack_weaponProto>& card : mWeapons) {
        const int quality = card->saveData()._quality;
        // Quality is used as an index into the toggles, so this bound guards the access below.
        // With 3 toggles, quality 2 reads the last one and quality 3 is unselected. An equipped
        // card with a quality in range keeps its current state.
        if (quality < 0 || quality > count - 1) {
            card->Selected(false);
        } else if (!card->isEquip()) {
            card->Selected(toggles[static_cast<std::size_t>(quality)]);
        }
    }
}

std::vector<BagWeaponSaveStruct> uiBagWeaponMgr::GetWeaponBySelects() const {
    std::vector<BagWeaponSaveStruct> records;
    for (const engine::Ref<uiBagPack_weaponProto>& card : mWeapons) {
        // Equipped cards are filtered here again, whatever their selected flag says. The records
        // are copied out, so the result outlives a redraw that destroys the cards.
        if (card->Select() && !isEquiped(card->saveData())) records.push_back(card->saveData());
    }
    return records;
}
