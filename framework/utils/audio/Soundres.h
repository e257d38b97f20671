#pragma once
// One registered sound of the engine-audio SoundManager: its name and the object template that
// carries its AudioSource.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

struct Soundres {
    std::string name;
    engine::Ref<engine::GameObject> res;
};
