/*
 * Helpers that act on whole effect objects, in two layers. The particle functions visit each
 * system under a root and change it directly; the trays call these to do their work. The effect
 * functions instead look up EffectPlayTraySingle components and leave playing, timing and ending
 * to them: the singular names drive one tray, the plural names every tray found. Two further
 * functions produce an instance that carries a tray, from a resource path or from an existing
 * object.
 */
#include "framework/utils/effect/ToolEffectPlay.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "framework/utils/tool/ToolCore.h"

using engine::GameObject;
using engine::ParticleSystem;
using engine::Ref;

namespace {

template <typename Action>
void ForEachSystem(const Ref<GameObject>& root, Action&& action) {
    for (ParticleSystem* system : ToolCore::FindScriptInChilds<ParticleSystem>(root)) {
        action(*system);
    }
}

// Without a tray the request is dropped silently, and the particle systems are left as they are.
template <typename Action>
void WithFirstTray(const Ref<GameObject>& go, Action&& action) {
    if (auto* tray = ToolCore::FindScriptSelf_Children<EffectPlayTraySingle>(go)) action(*tray);
}

// Each tray acts on all systems below its own object, so where trays are nested the inner systems
// get the same operation more than once.
template <typename Action>
void WithEveryTray(const Ref<GameObject>& go, Action&& action) {
    // Refs, since an operation may destroy or hide what the next one reaches.
    std::vector<Ref<EffectPlayTraySingle>> trays;
    for (auto* tray : ToolCore::FindScriptsInChildInSelf<EffectPlayTraySingle>(go)) {
        trays.emplace_back(tray);
    }
    for (const auto& tray : trays) {
        if (tray) action(*tray);
    }
}

}  // namespace

// Only the root of the new instance is searched for a tray. The caller reaches the instance
// through the returned tray; null means that no instance is left behind.
EffectPlayTraySingle* ToolEffectPlay::LoadEffectPlayTray(std::string_view _path) {
    const GameObject* effect = engine::Resources::Load<GameObject>(_path);
    if (!effect) return nullptr;
    GameObject* instance = engine::Object::Instantiate(effect);
    if (!instance) return nullptr;
    auto* tray = instance->GetComponent<EffectPlayTraySingle>();
    if (!tray) {
        engine::Debug::LogError("ToolEffectPlay.LoadEffectPlayTray: \"" + std::string(_path) +
                                "\" has no EffectPlayTraySingle on its root");
        // No tray is returned, so the caller would have no handle to this instance; it is removed
        // here, and the null tray is then returned below.
        engine::Object::DestroyImmediate(instance);
    }
    return tray;
}

EffectPlayTraySingle* ToolEffectPlay::PackEffectPlay(const Ref<GameObject>& _orgObj) {
    GameObject* copy = ToolCore::CopyObj(_orgObj, eTransfromlayer::None, true, true, true);
    if (!copy) return nullptr;
    auto* tray = copy->GetComponent<EffectPlayTraySingle>();
    // A tray copied along with the object is reused, since a second one would run its own count
    // and could end the object at a different time.
    return tray ? tray : copy->AddComponent<EffectPlayTraySingle>();
}

void ToolEffectPlay::SetParticleSystemLayer(const Ref<GameObject>& _root, int _layer) {
    ForEachSystem(_root, [_layer](ParticleSystem& system) {
        // A system gets its renderer when its object first becomes active; one that never was
        // gets it now, so that the order holds when it shows.
        auto* renderer = system.GetComponent<engine::ParticleSystemRenderer>();
        if (!renderer)
            renderer = system.gameObject()->AddComponent<engine::ParticleSystemRenderer>();
        if (renderer) renderer->SetSortingOrder(_layer);
    });
}

void ToolEffectPlay::PlayParticleSystemFromObj(const Ref<GameObject>& _root) {
    ForEachSystem(_root, [](ParticleSystem& system) { system.Play(); });
}

void ToolEffectPlay::StopParticleSystemFromObj(const Ref<GameObject>& _root) {
    ForEachSystem(_root, [](ParticleSystem& system) { system.Stop(); });
}

void ToolEffectPlay::PlayParticleSimulate(const Ref<GameObject>& _root, float _time) {
    ForEachSystem(_root, [_time](ParticleSystem& system) {
        // Children are excluded because the loop already visits them. Otherwise a system one level
        // below another would advance twice, by 1 second for a _time of 0.5. With restart off,
        // each call continues from the state the last one left.
        system.Simulate(_time, /*withChildren=*/false, /*restart=*/false, /*fixedTimeStep=*/false);
    });
}

void ToolEffectPlay::PlayEffectAndLoop(const Ref<GameObject>& _go) {
    WithFirstTray(_go, [](EffectPlayTraySingle& tray) { tray.PlayAndLoop(); });
}

void ToolEffectPlay::PlayEffectAndHide(const Ref<GameObject>& _go) {
    WithFirstTray(_go, [](EffectPlayTraySingle& tray) { tray.PlayAndHide(); });
}

void ToolEffectPlay::StopEffectAndHide(const Ref<GameObject>& _go, float _time) {
    WithFirstTray(_go, [_time](EffectPlayTraySingle& tray) { tray.StopAndHide(_time); });
}

void ToolEffectPlay::StopEffectAndDestory(const Ref<GameObject>& _go, float _time) {
    WithFirstTray(_go, [_time](EffectPlayTraySingle& tray) { tray.StopAndDestory(_time); });
}

void ToolEffectPlay::PlayEffectsAndLoop(const Ref<GameObject>& _go) {
    WithEveryTray(_go, [](EffectPlayTraySingle& tray) { tray.PlayAndLoop(); });
}

void ToolEffectPlay::PlayEffectsAndHide(const Ref<GameObject>& _go) {
    WithEveryTray(_go, [](EffectPlayTraySingle& tray) { tray.PlayAndHide(); });
}

// The same _time goes to every tray, but each counts it in its own Update and hides its own
// object.
void ToolEffectPlay::StopEffectsAndHide(const Ref<GameObject>& _go, float _time) {
    WithEveryTray(_go, [_time](EffectPlayTraySingle& tray) { tray.StopAndHide(_time); });
}

void ToolEffectPlay::StopEffectsAndDestory(const Ref<GameObject>& _go, float _time) {
    WithEveryTray(_go, [_time](EffectPlayTraySingle& tray) { tray.StopAndDestory(_time); });
}
