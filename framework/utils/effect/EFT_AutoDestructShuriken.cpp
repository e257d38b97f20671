/*
 * Two coroutines, started on each activation, race to EndObject. One polls the particle system
 * until nothing is alive; the other, started only with DeleteDelyTime, waits once for a computed
 * time. Both hold a Ref to the component and test it after waiting, since the object may have been
 * destroyed in between.
 */
#include "framework/utils/effect/EFT_AutoDestructShuriken.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

CF_REFLECT(EFT_AutoDestructShuriken);

using engine::ParticleSystem;

void EFT_AutoDestructShuriken::OnEnable() {
    StartCoroutine(CheckIfAlive());
    if (DeleteDelyTime) StartCoroutine(CheckTime());
}

engine::Routine EFT_AutoDestructShuriken::CheckIfAlive() {
    const engine::Ref<EFT_AutoDestructShuriken> self(this);
    while (self) {
        co_await engine::WaitForSeconds{kAliveCheckInterval};
        if (!self) co_return;
        const auto* system = self->GetComponent<ParticleSystem>();
        if (!system) co_return;
        if (!system->IsAlive(true)) {
            self->EndObject();
            co_return;
        }
    }
}

engine::Routine EFT_AutoDestructShuriken::CheckTime() {
    const engine::Ref<EFT_AutoDestructShuriken> self(this);
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->main().loop) co_return;
    // With mLiveTime at its default of -1, a duration of 2 and a start lifetime of 1 give (2 + 1)
    // × 1.5 = 4.5 seconds.
    const float wait = mLiveTime > 0.0f
                           ? mLiveTime
                           : (system->main().duration + system->main().startLifetime.constant()) *
                                 kDerivedTimeFactor;
    co_await engine::WaitForSeconds{wait};
    if (self) self->EndObject();
}

void EFT_AutoDestructShuriken::EndObject() {
    if (OnlyDeactivate) {
        gameObject()->SetActive(false);
    } else {
        engine::Object::Destroy(gameObject());
    }
}
