#pragma once
// The player of the balance run (scripts/balance): a new player who acts by fixed rules, through
// the game's own operations, between the frames of a headless run.
//
//   BalancePlayer player;
//   options.afterFrame = [&] { player.Act(); };   // RunGame calls it after every frame
//
// The rules, checked after every frame while the fight runs:
// 1. Placing. After every reward (a won board: its loot; a level reached: its reward) and at the
//    first frame of the fight, the best items of the bag fill the machine: the weapons of the
//    highest bag score (GameTool_Vals::GetWeaponCompareAtk, the bag's own sort) on the weapon
//    cells, the skills of the highest attack (_exAtk) on the skill cells, in cell order, through
//    the formation editor model (CSE_Root) and its save button (SaveCurrentRoot); the fight takes
//    the new layout at its next board (BreakToReset while a board is being fought, which the
//    skill page does too). The empty skill cell's definition is no item and is never placed.
// 2. Challenging. The challenge button is tapped in the frame it is lit: the fight runs the
//    farthest level, its experience is full, the main line is not over and no challenge runs
//    (what the fight HUD shows it for); the tap is the button's own call,
//    HandleBreakChallengeReset.
// 3. Enhancing. Whenever the money allows, the placed weapon of the lowest enhancement level
//    that can still be enhanced is enhanced once, as the weapon popup does it: the price of its
//    level is paid, the chance rolled, the level raised on success, and the whole save written.
// 4. Decomposing. A bag of kBagFull weapons (or skills) stops their drops, so at a reward the
//    weapons beyond the kBagKept best by score that are not placed are decomposed, as the skill
//    page's fast decompose does it (the bag lets go of them, the page pays their value); the
//    same for skills. A player who never decomposes gets no drop after the first hour.
// Purchases counts the enhancements paid for.

#include <cstddef>
#include <cstdint>
#include <string>

class BalancePlayer {
public:
    static constexpr std::size_t kBagFull = 90;
    static constexpr std::size_t kBagKept = 40;

    // The rules of one frame; nothing before the fight runs.
    void Act();

    int purchases() const { return mPurchases; }

private:
    // The machine's layout filled with the bag's best items; true when it changed and was saved.
    bool PlaceBestItems();
    bool TapChallengeWhenLit();
    bool EnhanceLowestPlacedWeapon();
    void DecomposeWhenFull();

    bool mPlacedOnce = false;
    bool mBreakPending = false;
    int mLastBoardsWon = -1;
    int mLastLevelKey = -1;
    int mPurchases = 0;
};
