/*
 * Drives one level card of the map screen, which shows one of three roots: locked, active or
 * current. SetMapDesign comes first, because ClearAllInfo, SetMaxTopInfo and PageClick all read
 * the stored map. SetUnActive and SetActive choose the root, and the other setters fill in
 * location buttons, stars and progress. A tap on a location button is turned into a page index,
 * which opens the detail popup for that location.
 */
#include "game/screens/map/MapChooseChunk.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ButtonMethods.h"
#include "framework/utils/tool/ToolCore.h"
#include "game/data/adapters/sound/GameTool_Sound.h"
#include "game/data/formula/GameTool_Vals.h"
#include "game/data/resource/GameTool_Resource.h"
#include "game/screens/charge/CardLook.h"
#include "game/screens/map/FCanvas_MapDetail.h"
#include "game/screens/popups/GuideHooks.h"

CF_REFLECT(MapChooseChunk);

namespace {

[[maybe_unused]] const bool kChunkMethods =
    (engine::ButtonMethods::Register<MapChooseChunk>("PageClick", &MapChooseChunk::PageClick),
     true);

void Look(const engine::Ref<UISpriteSwaps>& button, int look) {
    if (UISpriteSwaps* swaps = button.get()) swaps->SelectObj(look);
}

void ShowButton(const engine::Ref<UISpriteSwaps>& button, bool shown) {
    if (UISpriteSwaps* swaps = button.get()) CardLook::Show(swaps->gameObject(), shown);
}

}  // namespace

void MapChooseChunk::SetMapDesign(MapDesign* map) {
    mMapDesign = map;
    if (!map || !mTitleTxt) return;
    mTitleTxt->SetText("关卡:" + std::to_string(map->sectionIndex) + "-" +
                       std::to_string(map->mapIndex));
}

void MapChooseChunk::ClearAllInfo() {
    // Without a map the count is 0, which hides every button in selectPageList. With two locations
    // and five buttons, 0 and 1 are shown and 2 to 4 hidden. Looks also go back to 0, so this has
    // to run before SetPagePos or the mark is lost.
    const std::size_t locations = mMapDesign ? mMapDesign->pageList.size() : 0;
    for (std::size_t i = 0; i < selectPageList.size(); ++i) {
        const bool shown = i < locations;
        Look(selectPageList[i], 0);
        ShowButton(selectPageList[i], shown);
        if (i < activePageList.size()) {
            Look(activePageList[i], 0);
            ShowButton(activePageList[i], shown);
        }
    }
}

void MapChooseChunk::SetPagePos(int _index) {
    // An index out of range changes nothing. A valid one marks its button without unmarking
    // another; ClearAllInfo does that.
    if (_index < 0 || static_cast<std::size_t>(_index) >= selectPageList.size()) return;
    Look(selectPageList[_index], 1);
    if (static_cast<std::size_t>(_index) < activePageList.size()) Look(activePageList[_index], 1);
}

void MapChooseChunk::SetStar(int _stars) {
    for (std::size_t i = 0; i < mStarts.size(); ++i) {
        engine::GameObject* star = mStarts[i].get();
        if (!star) continue;
        // With _stars at 2 and three stars, the first two show "yes" and the third "no"; 0 lights
        // none.
        const bool lit = static_cast<int>(i) < _stars;
        CardLook::Show(ToolCore::FindGameObject(star, "yes"), lit);
        CardLook::Show(ToolCore::FindGameObject(star, "no"), !lit);
    }
}

void MapChooseChunk::SetMaxTopInfo(float _exp, int _step) {
    if (mLevelSpeedTxt) mLevelSpeedTxt->SetText(GameTool_Vals::GetLevelSpeedDescribeShort(_step));
    float fill = 0.0f;
    std::string percent = "0";
    // The test keeps a missing map or a zero expValue out of the division, leaving 0%. Otherwise
    // the share is clamped to 1 and the percentage cut: 45 of 200 reads 22%, 199 of 200 reads 99%,
    // and 300 of 200 reads 100%.
    if (mMapDesign && mMapDesign->expValue > 0.0f) {
        fill = std::clamp(_exp / mMapDesign->expValue, 0.0f, 1.0f);
        percent = std::to_string(engine::Mathf::TruncToInt(fill * 100.0f));
    }
    if (mProcessbar) mProcessbar->SetFillAmount(fill);
    int stars = 0;
    float exps = 0.0f;
    // Fills stars and exps by reference; only stars is used here.
    GameTool_Vals::GetLevelSpeedData(_step, stars, exps);
    SetStar(stars);
    if (mProcessTxt) mProcessTxt->SetText(percent + "%");
}

void MapChooseChunk::ClearRewards() {
    for (const engine::Ref<MapChooseReward>& reward : mRewardList) {
        // Destroys the whole object, not just the component, or the icon would stay on the card.
        if (reward) engine::Object::Destroy(reward->gameObject());
    }
    mRewardList.clear();
}

void MapChooseChunk::SetUnActive(const std::optional<LevelRewardPage>& _levelReward) {
    CardLook::Show(mUnActiveRoot, true);
    CardLook::Show(mActiveRoot, false);
    CardLook::Show(mSelectRoot, false);
    // The lock is the fallback: it is shown first and hidden again once a reward icon has been
    // made. A level without rewards, or a card without a template, therefore keeps it.
    CardLook::Show(mLockRoot, true);
    ClearRewards();
    if (mRewardProto) CardLook::Show(mRewardProto->gameObject(), false);
    if (!_levelReward) return;
    const std::size_t count =
        std::min<std::size_t>(_levelReward->unlockenchant.size(), kMaxRewardIcons);
    for (std::size_t i = 0; i < count; ++i) {
        MapChooseReward* reward = CreateOneReward();
        if (!reward) return;
        const std::string& name = _levelReward->unlockenchant[i];
        reward->_resname = name;
        engine::Image* icon =
            ToolCore::FindScriptInChild<engine::Image>(reward->gameObject(), "icon");
        const LR_SkillCell* skill = GameTool_Resource::GetLocalRes_Skill(name);
        // For a name with no skill the icon keeps the template's sprite, while _resname still
        // holds the name.
        if (icon && skill) icon->SetSprite(skill->_icon.get());
        CardLook::Show(mLockRoot, false);
    }
}

MapChooseReward* MapChooseChunk::CreateOneReward() {
    if (!mRewardProto) return nullptr;
    // The copy is placed beside the template, under the same parent. Listing it in mRewardList is
    // what lets ClearRewards remove it later.
    MapChooseReward* reward =
        engine::Object::Instantiate(mRewardProto.get(), mRewardProto->transform()->parent());
    if (!reward) return nullptr;
    mRewardList.push_back(reward);
    reward->gameObject()->SetActive(true);
    return reward;
}

void MapChooseChunk::SetActive(bool _isCurrent) {
    CardLook::Show(mUnActiveRoot, false);
    // The active and current roots are opposites here, and SetUnActive hides both, so after either
    // call one state is shown.
    CardLook::Show(mActiveRoot, !_isCurrent);
    CardLook::Show(mSelectRoot, _isCurrent);
}

int MapChooseChunk::LocationOf(const engine::GameObject* button) const {
    // Both lists use the same location order, so the third button of either gives 2. A button in
    // neither gives -1, which PageClick rejects.
    for (const std::vector<engine::Ref<UISpriteSwaps>>* list : {&selectPageList, &activePageList}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const UISpriteSwaps* swaps = (*list)[i].get();
            if (swaps && swaps->gameObject() == button) return static_cast<int>(i);
        }
    }
    return -1;
}

void MapChooseChunk::PageClick(engine::GameObject* button) {
    // Runs before the checks below, so even a tap that opens nothing reaches the guide.
    GuideHooks::CheckAndDestory();
    MapDesign* map = mMapDesign.get();
    const int index = LocationOf(button);
    if (!map || index < 0 || static_cast<std::size_t>(index) >= map->pageList.size()) return;
    if (FCanvas_MapDetail* detail = FCanvas_MapDetail::Instance()) {
        detail->Show(nullptr);
        detail->Set(map, map->pageList[index]);
    }
    GameTool_Sound::PlaySound(kClickSound);
    // Has to follow Set: the guide's popup steps read the places of the enemy cells and go-to
    // button when they are chosen, so the cells must already exist.
    GuideHooks::CheckGuideFromMap();
}
