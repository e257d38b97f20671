#pragma once
// The holder tree both sound managers keep their playing sounds in:
//
//   <parent>
//     AudioManager      the tree's root
//       BGMRoot         the music holder
//       EftRoot         the effect holders
//
// Build makes each object at the scene's top level (position zero, identity rotation, scale one)
// and moves it under its parent with local position zero, identity local rotation and local
// scale one.

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

struct SoundHolderTree {
    engine::Ref<engine::GameObject> mSoundRoot;
    engine::Ref<engine::GameObject> mBGMRoot;
    engine::Ref<engine::GameObject> mEftRoot;

    static SoundHolderTree Build(engine::Transform* parent);
};
