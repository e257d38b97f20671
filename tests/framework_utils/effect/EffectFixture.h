/*
 * Builds the objects that the tray tests play: Inactive makes a switched-off object, optionally
 * below a parent, and AddSystem then gives it a particle system set up from a SystemTiming.
 */
#pragma once
// Effect objects for the effect tests: particle systems with chosen timings, built inactive so
// that a test configures everything before the object wakes.

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineTest.h"

// Tests fill this by position, so the field order is part of its use. The defaults make a 4 s
// effect: 1.5 lifetime + 0.5 delay + 2.0 duration, the duration counting because the rate is not
// zero.
struct SystemTiming {
    engine::MinMaxCurve lifetime = 1.5f;
    engine::MinMaxCurve delay = 0.5f;
    float duration = 2.0f;
    engine::MinMaxCurve rate = 10.0f;
    bool loop = false;
};

class EffectTest : public testing_support::EngineTest {
protected:
    // The object is switched off before any component is added, so components do not wake while
    // they are being configured.
    static engine::GameObject* Inactive(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        if (parent) object->transform()->SetParent(parent->transform(), false);
        return object;
    }

    static engine::ParticleSystem* AddSystem(engine::GameObject* object,
                                             const SystemTiming& timing) {
        auto* system = object->AddComponent<engine::ParticleSystem>();
        // A fixed seed makes each run emit the same particles.
        system->SetRandomSeed(7);
        system->main().startLifetime = timing.lifetime;
        system->main().startDelay = timing.delay;
        system->main().duration = timing.duration;
        system->main().loop = timing.loop;
        system->emission().rateOverTime = timing.rate;
        return system;
    }
};
