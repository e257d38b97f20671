/*
 * Pairs registration on the event bus with its removal, both for this same object.
 */
#include "game/fight/views/light/LightMgr.h"

#include "framework/core/event/EventInterface.h"

void LightMgr::Init() {
    EventInterface::RegistEventListener(this);
}

void LightMgr::Destory() {
    EventInterface::UnRegistEventListener(this);
}
