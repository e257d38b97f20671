#include "engine/scene/MonoBehaviour.h"

#include "engine/log/Debug.h"
#include "engine/scene/BehaviourList.h"
#include "engine/scene/GameObject.h"

namespace engine {

MonoBehaviour::MonoBehaviour() {
    BehaviourList::Add(this);
}

MonoBehaviour::~MonoBehaviour() {
    StopAllCoroutines();
    BehaviourList::Remove(this);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() +
                        "' is inactive!");
        return {};
    }
    std::erase_if(routines_, [](const Coroutine& running) { return !running; });
    Coroutine started = RoutineScheduler::Start(std::move(routine));
    if (started) routines_.push_back(started);
    return started;
}

void MonoBehaviour::StopCoroutine(const Coroutine& coroutine) {
    RoutineScheduler::Stop(coroutine);
}

void MonoBehaviour::StopCoroutine(const Routine& routine) {
    RoutineScheduler::Stop(routine);
}

void MonoBehaviour::StopAllCoroutines() {
    auto running = std::move(routines_);
    routines_.clear();
    for (const auto& coroutine : running) RoutineScheduler::Stop(coroutine);
}

void MonoBehaviour::NotifyDestroy() {
    StopAllCoroutines();
    OnDestroy();
}

}  // namespace engine
