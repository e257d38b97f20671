/*
 * Keeps the bag's skill cards in step with the save and runs their selection for fast decompose.
 * Reset rebuilds mSkills from the bag's records and mEquips from the current machine layout, then
 * applies legends and compare marks to the result. Cards, records and layout cells are matched by
 * guid. A click opens the skill's popup or, while the fast sell panel is visible, toggles the
 * card's selection, which GetSkillBySelects turns into records.
 */
#include "game/screens/charge/uiBagSkillMgr.h"

#include <algorithm>
#include <map>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "framework/utils/ex/Ex_Transform.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/data/save/GameSave_Bagpack.h"
#include "game/fight/machine/layout/MHChargeSystem.h"
#include "game/screens/charge/BagListLayout.h"
#include "game/screens/charge/FCanvas_SkillsInfo.h"
#include "game/screens/charge/ItemPopups.h"
#include "game/screens/charge/uiPageCharge.h"

CF_REFLECT(uiBagSkillMgr);

namespace {

int SortValue(const uiBagPack_SkillProto& card) {
    return card.lrData() ? card.lrData()->_sortValue : 0;
}

}  // namespace

// LoadDataFromSave goes first because the two calls after it walk the lists it rebuilds.
void uiBagSkillMgr::Reset() {
    LoadDataFromSave();
    SetShowScopeLegend();
    UpdateCompareInfo();
}

void uiBagSkillMgr::LoadDataFromSave() {
    std::vector<engine::Ref<uiBagPack_SkillProto>> old = mSkills;
    std::vector<engine::Ref<uiBagPack_SkillProto>> kept;
    std::vector<BagSkillSaveStruct>& bag = GameSave_Bagpack::instance()->mListBagSkill;
    // The index moves on only past a record that stays: erasing shifts the next record into the
    // same slot.
    for (std::size_t index = 0; index < bag.size();) {
        const BagSkillSaveStruct& record = bag[index];
        LR_SkillCell* definition = GameTool_Resource::GetLocalRes_Skill(record);
        if (!definition) {
            engine::Debug::LogError("uiBagSkillMgr: no skill definition \"" + record._resName +
                                    "\"; the bag skill " + record._Guid + " is removed");
            bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        uiBagPack_SkillProto* card = BagListLayout::TakeByGuid(old, record._Guid);
        if (!card) card = CreateProto(record, *definition);
        ++index;
        // Without a template or content root no card is made; the record stays in the bag, and the
        // index has already moved past it.
        if (!card) continue;
        card->SetEquip(false);
        kept.push_back(card);
    }
    mEquips.clear();
    for (const engine::Ref<uiBagPack_SkillProto>& gone : old) {
        if (!gone) continue;
        gone->gameObject()->SetActive(false);  // out of the layout at once
        engine::Object::Destroy(gone->gameObject());
    }
    mSkills = std::move(kept);
    MHChargeSystem* charge = MHChargeSystem::instance();
    if (const CSE_Root* layout =
            charge && charge->mEidtor ? charge->mEidtor->curentCSE() : nullptr) {
        for (const std::shared_ptr<CSE_Single>& cell : layout->skillList()) {
            for (const engine::Ref<uiBagPack_SkillProto>& card : mSkills) {
                if (card->saveData()._Guid != cell->value()) continue;
                card->SetEquip(true);
                mEquips.push_back(card);
            }
        }
    }
    BagListLayout::SetContentWidth(mScrollRect ? mScrollRect->content() : nullptr,
                                   static_cast<int>(mSkills.size()), kRows, kColumnPitch);
    // Leaves mSkills ascending by sort value, which GetFirstSkill relies on; equal values keep
    // their bag order.
    std::stable_sort(mSkills.begin(), mSkills.end(),
                     [](const auto& a, const auto& b) { return SortValue(*a) < SortValue(*b); });
    for (const engine::Ref<uiBagPack_SkillProto>& card : mSkills)
        card->transform()->SetAsLastSibling();
    SkillSort();
}

uiBagPack_SkillProto* uiBagSkillMgr::CreateProto(const BagSkillSaveStruct& record,
                                                 LR_SkillCell& definition) {
    const uiBagPack_SkillProto* proto = mweaponProto.get();
    if (!proto || !mContentRoot) return nullptr;
    uiBagPack_SkillProto* card = engine::Object::Instantiate(proto);
    Ex_Transform::toParentClear(card->transform(), mContentRoot.get());
    card->gameObject()->SetName("skill_" + definition._name);
    card->gameObject()->SetActive(true);
    engine::Ref<uiBagSkillMgr> self = this;
    // Init has to precede Set, because it hides the part of the card that Set shows again.
    card->Init([self](uiBagPack_SkillProto& clicked) {
        if (uiBagSkillMgr* list = self.get()) list->WeaponProtoClickBtn(clicked);
    });
    card->SetScrollRoot(mScrollRect.get());
    card->Set(definition, record);
    return card;
}

// Orders the card objects without touching mSkills. Each card is moved to the front in turn, so
// the ascending order ends up reversed: (sort 2, attack 5), (2, 9), (7, 1) is laid out as (7, 1),
// (2, 9), (2, 5).
void uiBagSkillMgr::SkillSort() {
    std::vector<uiBagPack_SkillProto*> order;
    for (const engine::Ref<uiBagPack_SkillProto>& card : mSkills) order.push_back(card.get());
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        if (SortValue(*a) != SortValue(*b)) return SortValue(*a) < SortValue(*b);
        return a->saveData()._exAtk < b->saveData()._exAtk;
    });
    for (uiBagPack_SkillProto* card : order) card->transform()->SetAsFirstSibling();
}

void uiBagSkillMgr::SetShowScopeLegend() {
    const bool show = mParentLogic && mParentLogic->showScopeLegend();
    for (const engine::Ref<uiBagPack_SkillProto>& card : mSkills) card->SetShowScopeLegend(show);
}

// Up marks are all cleared first and then only added, so with several equipped skills of one name
// it is enough to beat one of them. Fractions are dropped: 10.9 against an equipped 10.2 gives no
// mark, 11.0 does.
void uiBagSkillMgr::UpdateCompareInfo() {
    for (const engine::Ref<uiBagPack_SkillProto>& card : mSkills) {
        card->ShowUpMark(false);
        card->UpdateNewMark();
    }
    for (const engine::Ref<uiBagPack_SkillProto>& equipped : mEquips) {
        for (const engine::Ref<uiBagPack_SkillProto>& card : mSkills) {
            if (isEquiped(card->saveData()) || !card->lrData() || !equipped->lrData() ||
                card->lrData()->_name != equipped->lrData()->_name) {
                continue;
            }
            if (engine::Mathf::TruncToInt(card->saveData()._exAtk) >
                engine::Mathf::TruncToInt(equipped->saveData()._exAtk)) {
                card->ShowUpMark(true);
                card->UpdateNewMark();
            }
        }
    }
}

bool uiBagSkillMgr::_selectMode() const {
    const uiPageCharge* page = mParentLogic.get();
    return page && page->mFastSkillSold && page->mFastSkillSold->gameObject()->activeInHierarchy();
}

bool uiBagSkillMgr::isEquiped(const BagSkillSaveStruct& record) const {
    return std::any_of(mEquips.begin(), mEquips.end(), [&](const auto& card) {
        return card && card->saveData()._Guid == record._Guid;
    });
}

uiBagPack_SkillProto* uiBagSkillMgr::GetFirstSkill() const {
    // The back has the highest sort value, the group that SkillSort lays out first.
    return mSkills.empty() ? nullptr : mSkills.back().get();
}

void uiBagSkillMgr::WeaponProtoClickBtn(uiBagPack_SkillProto& card) {
    if (!_selectMode()) {
        ItemPopups::ShowSkillOfGuid(card.saveData()._Guid, FCanvas_SkillsInfo::kFromBag);
        return;
    }
    if (card.Select()) {
        card.Selected(false);
    } else {
        const auto selected = std::count_if(mSkills.begin(), mSkills.end(),
                                            [](const auto& each) { return each->Select(); });
        const auto bagCount = GameSave_Bagpack::instance()->mListBagSkill.size();
        // With nothing equipped, one skill must stay unselected: in a bag of 5, a fifth selection
        // is refused once 4 are selected. Otherwise only equipped cards are refused. The cast to
        // signed makes an empty bag give -1 rather than wrap round.
        const bool refused = mEquips.empty() ? selected >= static_cast<std::ptrdiff_t>(bagCount) - 1
                                             : card.isEquip();
        if (refused) return;
        card.Selected(true);
    }
    if (mParentLogic && mParentLogic->mFastSkillSold)
        mParentLogic->mFastSkillSold->UpdateChipValue();
}

void uiBagSkillMgr::Selection_Cancel() {
    for (const engine::Ref<uiBagPack_SkillProto>& card : mSkills) card->Selected(false);
}

// Selects spare cards of quality 1 or lower, group by group of equal sort value, strongest first;
// existing selections stay. If the strongest card is itself of low quality it is the one spared.
// If it is of higher quality, the first unequipped low one is spared as well. For example, attack
// 9 (quality 3), 7, 5 and an equipped 3 (all quality 1) lead to only 5 being selected; were the 9
// of quality 1, both 7 and 5 would be.
void uiBagSkillMgr::Selection_Unnecessary() {
    std::map<int, std::vector<uiBagPack_SkillProto*>> groups;
    for (const engine::Ref<uiBagPack_SkillProto>& card : mSkills) {
        groups[SortValue(*card)].push_back(card.get());
    }
    for (auto& [sortValue, cards] : groups) {
        std::stable_sort(cards.begin(), cards.end(), [](const auto* a, const auto* b) {
            return a->saveData()._exAtk > b->saveData()._exAtk;
        });
        bool keep = true;
        for (std::size_t j = 0; j < cards.size(); ++j) {
            uiBagPack_SkillProto& card = *cards[j];
            if (card.saveData()._quality > 1) continue;
            if (j == 0) {
                keep = false;
            } else if (card.isEquip()) {
                continue;
            } else if (keep) {
                keep = false;
            } else {
                card.Selected(true);
            }
        }
    }
}

std::vector<BagSkillSaveStruct> uiBagSkillMgr::GetSkillBySelects() const {
    std::vector<BagSkillSaveStruct> records;
    for (const engine::Ref<uiBagPack_SkillProto>& card : mSkills) {
        // Equipment is checked again here, so an equipped skill is left out even if its card is
        // selected. The records are copies, so the caller may change the bag while walking them.
        if (card->Select() && !isEquiped(card->saveData())) records.push_back(card->saveData());
    }
    return records;
}
