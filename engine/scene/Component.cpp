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

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject()->activeInHierarchy()) return;
    if (enabled) {
        NotifyEnable();
    } else {
        NotifyDisable();
    }
}

}  // namespace engine
