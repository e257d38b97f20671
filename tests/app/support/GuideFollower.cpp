/*
 * Decides from the live screens and the save what a guided player would tap next, and plays that
 * tap in place of the session's script. Act runs once a frame: it waits for the current tap to
 * finish, asks Next for another, and hands control back to the session once BackAtTheFight holds.
 * The choice itself keeps no state, so it always follows what is shown at that moment.
 */
#include "tests/app/support/GuideFollower.h"

#include "engine/ui/RectTransform.h"
#include "game/data/save/GameSave_Common.h"
#include "game/screens/map/FCanvas_MapDetail.h"
#include "game/screens/map/FCanvas_MonsterDetail.h"
#include "game/screens/tabs/uiMainScreen.h"
#include "tests/app/support/GuideSight.h"

namespace app_testing {
namespace {

constexpr int kRangeIndex = 7;  // the range hint's step
constexpr int kRangeLevel = 5;  // the first level it comes at

bool Shown(eGameTopTable page) {
    const uiMainScreen* main = uiMainScreen::Current();
    const engine::GameObject* object = main ? main->Page(page) : nullptr;
    return object && object->activeInHierarchy();
}

std::optional<engine::Vector2> TopTab(eGameTopTable type) {
    const uiMainScreen* main = uiMainScreen::Current();
    const uiGameTopTabTray* tab =
        main && main->mGameTopMgr ? main->mGameTopMgr->GetTab(type) : nullptr;
    const auto* rect = tab ? engine::RectTransform::Of(tab->transform()) : nullptr;
    if (!rect) return std::nullopt;
    return GuideSight::Centre(*rect);
}

// The active check comes before the instance is used. A missing close button gives no tap.
std::optional<engine::Vector2> MonsterDetailsClose() {
    if (!FCanvas_MonsterDetail::InstanceIsActive()) return std::nullopt;
    const engine::Transform* close =
        FCanvas_MonsterDetail::Instance()->transform()->Find("Panel/Close");
    const auto* rect = close ? engine::RectTransform::Of(close) : nullptr;
    if (!rect) return std::nullopt;
    return GuideSight::Centre(*rect);
}

}  // namespace

std::optional<GuideFollower::Tap> GuideFollower::Next() {
    // The hint outranks the other rules, so a tap never goes to a tab or close button while a
    // touch rectangle is shown.
    if (const auto hole = GuideSight::HoleCentre()) return Tap{*hole, GuideSight::Overlay()};
    if (const auto close = MonsterDetailsClose()) return Tap{*close, "monster details closed"};
    const GameSave_Common& common = *GameSave_Common::instance();
    const int index = common.mPlayerSave.mGuideIndex;
    // At index 7 and level 4 nothing is due yet; at level 5 the Skill tab is tapped. Once that
    // page is open BackAtTheFight is false, so the tab isn't tapped again while the hint is
    // awaited.
    if (index == kRangeIndex && common.mLevelSave.mLevel >= kRangeLevel && BackAtTheFight()) {
        if (const auto tab = TopTab(eGameTopTable::Skill)) return Tap{*tab, "Skill tab"};
    }
    if (index > kRangeIndex && Shown(eGameTopTable::Skill)) {
        if (const auto tab = TopTab(eGameTopTable::Fight)) return Tap{*tab, "Fight tab"};
    }
    return std::nullopt;
}

// Told by absence: none of the four other pages, no hint and neither popup. The Fight page itself
// isn't asked.
bool GuideFollower::BackAtTheFight() {
    for (const eGameTopTable page :
         {eGameTopTable::Role, eGameTopTable::Skill, eGameTopTable::Map, eGameTopTable::Setting}) {
        if (Shown(page)) return false;
    }
    return !GuideSight::HoleCentre() && !FCanvas_MapDetail::InstanceIsActive() &&
           !FCanvas_MonsterDetail::InstanceIsActive();
}

void GuideFollower::Act() {
    // The wait applies only while the follower's own script is installed; an unfinished tap that
    // has been replaced doesn't block the next one.
    if (engine::ScriptedInput::Installed() == &mTap && !mTap.finished()) return;
    if (const std::optional<Tap> tap = Next()) {
        const GameSave_Common& common = *GameSave_Common::instance();
        mTaps.push_back(std::to_string(common.mLevelSave.mSection) + "-" +
                        std::to_string(common.mLevelSave.mLevel) + ", guide " +
                        std::to_string(common.mPlayerSave.mGuideIndex) + ": " + tap->what);
        // A fresh script drops the steps already played, while the object's address, which the
        // check above compares, stays the same.
        mTap = engine::ScriptedInput();
        mTap.Click(tap->at);
        engine::ScriptedInput::Install(&mTap);
        mHolding = true;
        return;
    }
    // The flag makes the handover happen once, not on every quiet frame. Until the fight is back,
    // the finished tap script stays installed and the session's steps wait.
    if (mHolding && BackAtTheFight()) {
        engine::ScriptedInput::Install(&mSession);
        mHolding = false;
    }
}

}  // namespace app_testing
