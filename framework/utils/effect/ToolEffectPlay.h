#pragma once
// Playing, stopping and sorting effects from outside: the trays of an object, and all particle
// systems under an object.
//
// "Every system under an object" means on the object and on all its descendants, inactive ones
// included. The single-tray forms use the first tray on the object itself, else the first one
// below it, and do nothing without one; the plural forms use every tray that
// ToolCore::FindScriptsInChildInSelf returns, in its order (the object's own trays come twice,
// which ends in the state of one call). Nothing is reported for an object without trays.

#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/utils/effect/EffectPlayTraySingle.h"

struct ToolEffectPlay {
    // An instance of the effect template at _path (Resources) and the tray on its root. Null for
    // a missing template (Resources reports it) and for a template without a tray on its root:
    // that instance is removed again at once, with an error line, so no orphan stays behind.
    static EffectPlayTraySingle* LoadEffectPlayTray(std::string_view _path);
    // A copy of _orgObj at the scene root, local position 0, identity rotation, scale 1, active;
    // its tray, added when it has none.
    static EffectPlayTraySingle* PackEffectPlay(const engine::Ref<engine::GameObject>& _orgObj);
    // The sorting order of the renderer of every system under _root.
    static void SetParticleSystemLayer(const engine::Ref<engine::GameObject>& _root, int _layer);
    static void PlayParticleSystemFromObj(const engine::Ref<engine::GameObject>& _root);
    // The engine's default stop: emission ends, live particles finish.
    static void StopParticleSystemFromObj(const engine::Ref<engine::GameObject>& _root);
    // Advances every system by _time seconds, each by itself, without restarting and without
    // fixed steps.
    static void PlayParticleSimulate(const engine::Ref<engine::GameObject>& _root, float _time);

    static void PlayEffectAndLoop(const engine::Ref<engine::GameObject>& _go);
    static void PlayEffectAndHide(const engine::Ref<engine::GameObject>& _go);
    static void StopEffectAndHide(const engine::Ref<engine::GameObject>& _go, float _time);
    static void StopEffectAndDestory(const engine::Ref<engine::GameObject>& _go, float _time);
    static void PlayEffectsAndLoop(const engine::Ref<engine::GameObject>& _go);
    static void PlayEffectsAndHide(const engine::Ref<engine::GameObject>& _go);
    static void StopEffectsAndHide(const engine::Ref<engine::GameObject>& _go, float _time);
    static void StopEffectsAndDestory(const engine::Ref<engine::GameObject>& _go, float _time);
};
