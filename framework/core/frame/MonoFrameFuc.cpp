/*
 * Exempts its object from destruction on scene loads once awake.
 */
#include "framework/core/frame/MonoFrameFuc.h"

#include "engine/scene/GameObject.h"

void MonoFrameFuc::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}
