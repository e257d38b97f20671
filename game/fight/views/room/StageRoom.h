#pragma once
// The room behind the enemy board: one template per map and sub index, "Prefab/Room/Room<m>_<s>"
// (FightViewRes::GetStageRoom), carrying its two numbers so that the board keeps a room that is
// already shown when the next level maps to the same one. The board instantiates it under
// itself, shows it and calls Init, which sets the room's time and noise shader inputs; its
// Game_ShaderVals then pushes the fog and clear values every frame.
//
//   StageRoom* room = Object::Instantiate(FightViewRes::GetStageRoom("Room1_2"), board);
//   room->Init();
//   room->IsRoom(1, 2);  // true

#include <boost/describe/class.hpp>

#include "engine/render/Light.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/fight/views/room/Game_ShaderVals.h"

class StageRoom : public engine::MonoBehaviour {
public:
    int mMapIndex = 1;
    int mSubIndex = 1;
    engine::Ref<Game_ShaderVals> mShaderVals;
    engine::Ref<engine::Light> mMainLight;

    // Game_ShaderVals::SetUp of mShaderVals; nothing without one.
    void Init();
    // Whether this is the room of map index `map` and sub index `sub`.
    bool IsRoom(int map, int sub) const { return mMapIndex == map && mSubIndex == sub; }

    BOOST_DESCRIBE_CLASS(StageRoom, (engine::MonoBehaviour),
                         (mMapIndex, mSubIndex, mShaderVals, mMainLight), (), ())
};
