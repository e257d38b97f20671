#pragma once
// The fight module's light listener: it is on the game stage's event bus while the fight module
// lives (Init at the module's Init, Destory at its Destory). It lists no event method, so it
// handles nothing; the fight module owns it.

#include "framework/core/event/EventMethods.h"

class LightMgr : public IEventListener {
public:
    void Init();
    void Destory();
};
