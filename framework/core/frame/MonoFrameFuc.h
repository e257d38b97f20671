#pragma once
// Empty components of the frame-function family. MonoFrameFuc's object survives scene loads:
// the routine host puts it on its hidden object and runs its routines on it. MonoGlobalFuc does
// nothing at all.

#include "engine/scene/MonoBehaviour.h"

class MonoFrameFuc : public engine::MonoBehaviour {
protected:
    void Awake() override;
};

class MonoGlobalFuc : public engine::MonoBehaviour {};
