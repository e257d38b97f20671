#include "engine/scene/Component.h"

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

bool Component::isActiveAndEnabled() const {
    return enabled() && gameObject_->activeInHierarchy();
}

bool Component::DestroyNow() {
    if (!gameObject_->scene()) {
        Debug::LogError("Cannot destroy a component of " + gameObject_->name() +
                        ": it lies outside every scene.");
        return false;
    }
    if (const char* refusal = RemovalRefusal()) {
        Debug::LogError(std::string("Cannot destroy a component of ") + gameObject_->name() + ": " +
                        refusal + ".");
        return false;
    }
    gameObject_->RemoveComponent(this);
    return true;
}

void Component::SendAwake() {
    if (awoken_) return;
    awoken_ = true;
    NotifyAwake();
}

void Component::SendEnable() {
    if (!awoken_ || enableSent_) return;
    enableSent_ = true;
    NotifyEnable();
}

void Component::SendDisable() {
    if (!enableSent_) return;
    enableSent_ = false;
    NotifyDisable();
}

// A behaviour switched on before its Awake (by an earlier component's Awake or OnEnable while
// the object is being activated) gets nothing here: the activation walk reaches it next and
// sends Awake, then OnEnable.
void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject()->activeInHierarchy()) return;
    if (enabled) {
        SendEnable();
    } else {
        SendDisable();
    }
}

}  // namespace engine
