/*
 * Clamps the delay, then waits it out in a coroutine and destroys the whole object, not just this
 * component.
 */
#include "game/screens/views/AutoDestory.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"

CF_REFLECT(AutoDestory);

void AutoDestory::Start() {
    if (mLeftTime < 0.0f) mLeftTime = 0.0f;
    StartCoroutine(DestroyLater());
}

engine::Routine AutoDestory::DestroyLater() {
    co_await engine::WaitForSeconds{mLeftTime};
    Destroy(gameObject());
}
