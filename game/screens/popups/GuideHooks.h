#pragma once
// The guide's three checks as the lower screens call them. The guide (game/screens/guide) sits on
// top of the screens, above the pages that call it: the skill page when it opens or a weapon is
// equipped, the map page when it opens, the tabs and the popups that close an overlay. So the
// pages call these hooks instead, and the guide fills them when it installs; while a hook is
// empty, its call does nothing (no guide in a test, or before the guide is built).
//
//   GuideHooks::CheckAndDestory();                     // from any screen
//   GuideHooks::Install({.mCheckAndDestory = ...});    // by the guide, once
//
// Main thread only. Install replaces all three hooks at once (one left empty does nothing);
// Clear empties them (a test's teardown).

#include <functional>

struct GuideHooks {
    // Hides the guide's overlay when one is showing, without creating one.
    std::function<void()> mCheckAndDestory;
    // Runs the guide step of the saved index when it is one of the skill page's.
    std::function<void()> mCheckGuideFromSkill;
    // Runs the guide step of the saved index when it is one of the map page's.
    std::function<void()> mCheckGuideFromMap;

    static void Install(GuideHooks hooks);
    static void Clear();

    static void CheckAndDestory();
    static void CheckGuideFromSkill();
    static void CheckGuideFromMap();
};
