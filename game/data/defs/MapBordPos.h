#pragma once
// A board cell of a range legend: the cell it stands for. The legend (LR_ScopeLegend) places its
// markers on these cells; the screens' map views use them too. It sits here, below the screens,
// because the legend of the definitions reads it: one of the game's seams (game/README.md).

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"
#include "framework/core/values/Vector2I.h"

class MapBordPos : public engine::MonoBehaviour {
public:
    Vector2I _pos;

    BOOST_DESCRIBE_CLASS(MapBordPos, (engine::MonoBehaviour), (_pos), (), ())
};
