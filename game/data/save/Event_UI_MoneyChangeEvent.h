#pragma once
// Raised on the current stage's bus after every change of money or chips, so that the screens
// above (the role page's money and chip texts) refresh. It carries nothing: listeners read the
// save. The save record raises it at the point of the change; it is one of the game's seams
// (game/README.md).

#include <boost/describe/class.hpp>

struct Event_UI_MoneyChangeEvent {};
BOOST_DESCRIBE_STRUCT(Event_UI_MoneyChangeEvent, (), ())
