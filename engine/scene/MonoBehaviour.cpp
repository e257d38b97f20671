/*
 * Keeps a behaviour on the lists of just those frame passes it takes part in, and tracks the
 * coroutines it started. Enabling joins the lists and disabling leaves them; listed_ mirrors the
 * membership, one bit per pass. An unstarted behaviour waits on the Start list, and BeginStarted
 * moves it to the frame passes.
 */
#include "engine/scene/MonoBehaviour.h"

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// The frame passes, which a behaviour takes part in once started, and the notifications.
constexpr BehaviourCallback kFramePasses[] = {
    BehaviourCallback::FixedUpdate, BehaviourCallback::Update, BehaviourCallback::LateUpdate};
constexpr BehaviourCallback kNotificationPasses[] = {BehaviourCallback::OnApplicationFocus,
                                                     BehaviourCallback::OnApplicationPause,
                                                     BehaviourCallback::OnApplicationQuit};

}  // namespace

MonoBehaviour::MonoBehaviour() : serial_(BehaviourList::TakeSerial()) {}

MonoBehaviour::~MonoBehaviour() {
    StopAllCoroutines();
    LeavePasses();
}

void MonoBehaviour::JoinPasses() {
    if (!callbacksKnown_) {
        // Here the object is whole, so typeid gives its own class.
        callbacks_ = BehaviourCallbacks::Recorded(typeid(*this));
        callbacksKnown_ = true;
    }
    if (started_) {
        for (const BehaviourCallback pass : kFramePasses) {
            if (Overrides(pass)) Join(pass);
        }
    } else {
        // Joined without asking Overrides: BeginStarted, called by the Start pass, is what leads
        // to the frame passes, so a class without its own Start needs this too.
        Join(BehaviourCallback::Start);
    }
    for (const BehaviourCallback pass : kNotificationPasses) {
        if (Overrides(pass)) Join(pass);
    }
}

void MonoBehaviour::LeavePasses() {
    // Stops as soon as no bit is left, so a behaviour on no list costs nothing here.
    for (std::size_t pass = 0; listed_ != 0 && pass < kBehaviourCallbackCount; ++pass) {
        Leave(static_cast<BehaviourCallback>(pass));
    }
}

void MonoBehaviour::BeginStarted() {
    started_ = true;
    Leave(BehaviourCallback::Start);
    for (const BehaviourCallback pass : kFramePasses) {
        if (Overrides(pass)) Join(pass);
    }
}

void MonoBehaviour::Join(BehaviourCallback pass) {
    // Keeps a second call from listing the behaviour twice under its serial.
    if (listed_ & BitOf(pass)) return;
    listed_ |= BitOf(pass);
    BehaviourList::ListOf(pass).Join(this, serial_);
}

void MonoBehaviour::Leave(BehaviourCallback pass) {
    if (!(listed_ & BitOf(pass))) return;
    listed_ &= static_cast<CallbackSet>(~BitOf(pass));
    BehaviourList::ListOf(pass).Leave(serial_);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() +
                        "' is inactive!");
        return {};
    }
    // Drops the handles of finished routines, so the list does not grow with every start.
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
    // Emptied before anything is stopped, so that a routine's teardown calling back into this
    // behaviour cannot change the list being walked.
    auto running = std::move(routines_);
    routines_.clear();
    for (const auto& coroutine : running) RoutineScheduler::Stop(coroutine);
}

void MonoBehaviour::NotifyDestroy() {
    StopAllCoroutines();
    OnDestroy();
}

}  // namespace engine
