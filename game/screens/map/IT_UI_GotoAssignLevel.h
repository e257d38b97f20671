#pragma once
// The level detail's go-to button: the fight is sent to a level and location. The shell's
// screen module answers it (MHUIManager.GotoAssignLevel: the fight resets on that level, the
// Fight tab is selected with sound, the save is written); nobody answering means nothing
// happens. One of the game's seams (game/README.md): the screens sit below the shell.

#include <boost/describe/class.hpp>

#include "game/data/map/eMapDesignType.h"

struct IT_UI_GotoAssignLevel {
    eMapDesignType mType = eMapDesignType::Main;
    int mSection = 0;
    int mLevel = 0;
    int mPage = 0;  // the location, from 0
};
BOOST_DESCRIBE_STRUCT(IT_UI_GotoAssignLevel, (), (mType, mSection, mLevel, mPage))
