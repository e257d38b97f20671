#pragma once
// The player of the balance run (scripts/balance): a new player who acts by fixed rules, through
// the game's own operations, between the frames of a headless run.
//
//   BalancePlayer player;
//   options.afterFrame = [&] { player.Act(); };   // RunGame calls it after every frame
//
// The rules, checked after every frame while the fight runs:
// 1. Placing. After every reward and at the first frame of the fight, the best items of the bag
//    fill the machine (BestItemsPlacer, BestItems.h: the scores and how the layout is saved).
// 2. Challenging. The challenge button is tapped in the frame it is lit: the fight runs the
//    farthest level, its experience is full, the main line is not over and no challenge runs
//    (what the fight HUD shows it for); the tap is the button's own call,
//    HandleBreakChallengeReset.
// 3. Enhancing. Whenever the money allows, the placed weapon of the lowest enhancement level
//    that can still be enhanced is enhanced once by the weapon popup's enhance button
//    (FCanvas_WeponInfo, set to that weapon): the price of its level is paid, the chance rolled,
//    the level raised on success, and the whole save written.
// 4. Decomposing. A bag of kBagFull weapons (or skills) stops their drops, so at a reward the
//    weapons beyond the kBagKept best by score that are not placed are decomposed, as the skill
//    page's fast decompose does it (the bag lets go of them, the page pays their value); the
//    same for skills. A player who never decomposes gets no drop after the first hour.
// Purchases counts the enhancements paid for.

#include <cstddef>

#include "app/balance/BestItems.h"

class BalancePlayer {
public:
    static constexpr std::size_t kBagFull = 90;
    static constexpr std::size_t kBagKept = 40;

    // The rules of one frame; nothing before the fight runs.
    void Act();

    int purchases() const { return mPurchases; }

private:
    bool TapChallengeWhenLit();
    bool EnhanceLowestPlacedWeapon();
    void DecomposeWhenFull();

    BestItemsPlacer mPlacer;
    int mPurchases = 0;
};
