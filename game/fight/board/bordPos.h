#pragma once
// The scene marker of one cell of a board layout: the cell it stands for. Its world position is
// where the cell's enemy stands and where projectiles aim. Made in the editor (GenEnemyPosition
// lays them out) and stored with the scene.

#include <boost/describe/class.hpp>

#include "engine/scene/MonoBehaviour.h"
#include "framework/core/values/Vector2I.h"

class bordPos : public engine::MonoBehaviour {
public:
    Vector2I _pos;

    BOOST_DESCRIBE_CLASS(bordPos, (engine::MonoBehaviour), (_pos), (), ())
};
