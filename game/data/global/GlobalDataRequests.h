#pragma once
// The static stage's request to bind the scene for the global data module. MHGlobalData sends it
// at the point of its start-up where it finds the scene objects; the game's static stage (the
// shell, the composition root) answers: it finds the objects by name, takes the fight camera's
// controller, a type of the fight above this layer, into the base reference mGamePlayCamera, and
// stops a run whose scene lacks one of them. Nobody answering (a test without the shell) binds
// nothing. One of the game's seams (game/README.md).

#include <boost/describe/class.hpp>

class MHGlobalData;

struct ITS_GlobalData_BindScene {
    MHGlobalData* mData = nullptr;
};
BOOST_DESCRIBE_STRUCT(ITS_GlobalData_BindScene, (), ())
