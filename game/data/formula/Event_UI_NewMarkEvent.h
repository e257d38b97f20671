#pragma once
// Raised on the current stage's bus by GameTool_Vals::UpdateAllNewMark, so that the screens
// above show whether the bag holds new things: the charge page takes the two answers, the top
// tab bar their union. One of the game's seams (game/README.md): the bag and the formulas sit
// below the pages that show the marks.

#include <boost/describe/class.hpp>

struct Event_UI_NewMarkEvent {
    bool mWeaponNew = false;  // some bag weapon is marked new
    bool mSkillNew = false;   // some bag skill is marked new

    bool any() const { return mWeaponNew || mSkillNew; }
};
BOOST_DESCRIBE_STRUCT(Event_UI_NewMarkEvent, (), (mWeaponNew, mSkillNew))
