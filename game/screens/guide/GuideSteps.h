#pragma once
// The guide's twelve steps (FCanvas_Guide.h), one handler per saved index, and the check each
// belongs to. A handler whose precondition fails returns at once; otherwise it advances and
// saves the index, then shows its overlay (FCanvas_Guide::Instance()->Show, then the calls below)
// at once or after its delay. Sizes of the touch rectangle are reference units.
//
//   index  check  target (precondition)                        delay  display
//   0      main   the Skill top tab                            -      finger 0°, 150 × 150
//   1      skill  the bag's last weapon card → the machine's   0.05   finger slides, 0°; the
//                 first weapon cell                                   band between them
//   2      skill  the bag's skill tab                          0.1    finger 180°, 180 × 150
//   3      skill  the bag's last skill card → the machine's    0.1    as step 1
//                 first skill cell
//   4      skill  the save button (the edited formation        0.1    finger 0°, 150 × 150
//                 differs from the saved one)
//   5      skill  the first skill cell of row 3 (at least two  -      box, mask, finger 0°,
//                 skill cells, one of them in row 3)                  2000 × 250
//   6      skill  the help button (the page has one)           0.1    the page's panels closed;
//                                                                     box, finger 0°, 120 × 120
//   7      skill  the range button (level 5 or more)           -      box, finger 90°, 150 × 150
//   8      main   the Map top tab (level 6 or more)            -      finger 0°, 150 × 150
//   9      map    the current level card's button of the       0.1    box, finger 0°, 190 × 150,
//                 level's last location (two or more)                 50 left of the button
//   10     map    the level popup's first enemy cell (the      0.1    box, finger 0°, 100 × 100
//                 popup is there and has one)
//   11     map    the level popup's go-to button (the popup    0.1    box, finger 0°, 350 × 300
//                 is there and has one)
//
// A missing target of the steps without a precondition (0 to 3 and 8) shows nothing, and the
// index has advanced all the same. The level is the saved current level (mLevelSave.mLevel).
// Steps 9 to 11 read their places when they are chosen; the others when their overlay shows.

struct GuideSteps {
    enum class Check { Main, Skill, Map };

    // Runs the step of the saved index when it belongs to `check`.
    static void Run(Check check);
    // The saved guide index; -1 without a save record.
    static int Index();

    static void HandleGuide_fazhenBtn();
    static void HandleGuide_DragWeapon();
    static void HandleGuide_ClickFumoBtn();
    static void HandleGuide_DragFumo();
    static void HandleGuide_DifBtn();
    static void HandleGuide_ComeNewFumo();
    static void HandleGuide_GuideBtn();
    static void HandleGuide_ClickScopeLegend();
    static void HandleGuide_ClickMap();
    static void HandleGuide_ClickMapLocal();
    static void HandleGuide_ClickMonster();
    static void HandleGuide_ChangeMap();
};
