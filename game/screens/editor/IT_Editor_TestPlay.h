#pragma once
// The level editor's test play: the section, level and page being edited, handed to the game,
// which starts its first entry there. The editor sits in the screens, outside the game's stages;
// starting the game is the composition root's, so the shell answers (one of the game's seams,
// game/README.md). Nobody answering: nothing happens.

#include <boost/describe/class.hpp>

struct IT_Editor_TestPlay {
    int mSection = -1;
    int mLevel = -1;
    int mPage = -1;
};
BOOST_DESCRIBE_STRUCT(IT_Editor_TestPlay, (), (mSection, mLevel, mPage))
