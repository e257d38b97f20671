/*
 * Runs registered callbacks in passes that copy functions out under a lock and call them with it
 * released, so a callback can add another without deadlocking on the non-recursive mutex. Run
 * turns each call into an Outcome, and a pass drops the entries whose outcome is not Continue. The
 * frame and fixed-step managers forward to one FrameFuncList each, which removes by id; the named
 * manager keeps its own vector and removes by index.
 */
#include "framework/core/frame/FrameFuncList.h"

#include <algorithm>
#include <exception>

#include "engine/log/Debug.h"

namespace {

enum class Outcome { Continue, Done, Failed };

// Calls a frame function; a function that throws has failed, and its exception is logged.
Outcome Run(const FrameFunc& func) {
    try {
        // Failed takes the empty function off the list after this one log line; Continue would log
        // it again on every pass.
        if (!func) {
            engine::Debug::LogError("Frame function: an empty function was registered");
            return Outcome::Failed;
        }
        return func() ? Outcome::Done : Outcome::Continue;
    } catch (const std::exception& failure) {
        engine::Debug::LogError(std::string("Frame function failed: ") + failure.what());
    } catch (...) {
        engine::Debug::LogError("Frame function failed with an unknown exception");
    }
    return Outcome::Failed;
}

}  // namespace

// The id stands for this registration, because std::function objects cannot be compared with each
// other. Adding one function twice gives ids 0 and 1, and finishing the first leaves the second
// listed.
void FrameFuncList::Add(FrameFunc func) {
    const std::lock_guard<std::mutex> guard(lock_);
    entries_.push_back({nextId_++, std::move(func)});
}

void FrameFuncList::RunPass() {
    std::vector<Entry> snapshot;
    {
        const std::lock_guard<std::mutex> guard(lock_);
        // A Clear during the pass does not shorten it: the functions already copied here still
        // run.
        snapshot = entries_;
    }
    std::vector<std::uint64_t> finished;
    for (const Entry& entry : snapshot) {
        if (Run(entry.func) != Outcome::Continue) finished.push_back(entry.id);
    }
    if (finished.empty()) return;
    const std::lock_guard<std::mutex> guard(lock_);
    // The list may have grown or been cleared since the snapshot, so entries are matched by id,
    // not position. Clear does not reset nextId_, so a finished id cannot hit a newer entry.
    std::erase_if(entries_, [&](const Entry& entry) {
        return std::find(finished.begin(), finished.end(), entry.id) != finished.end();
    });
}

void FrameFuncList::Clear() {
    const std::lock_guard<std::mutex> guard(lock_);
    entries_.clear();
}

std::size_t FrameFuncList::size() {
    const std::lock_guard<std::mutex> guard(lock_);
    return entries_.size();
}

namespace {

FrameFuncList& FrameList() {
    static FrameFuncList list;
    return list;
}

FrameFuncList& FixedList() {
    static FrameFuncList list;
    return list;
}

struct NamedList {
    std::mutex lock;
    std::vector<NamedFramefuncManager::NamedFunc> actionList;
};

NamedList& Named() {
    static NamedList list;
    return list;
}

}  // namespace

void FramefuncManager::Add(FrameFunc func) {
    FrameList().Add(std::move(func));
}
void FramefuncManager::Update() {
    FrameList().RunPass();
}
void FramefuncManager::Clear() {
    FrameList().Clear();
}
std::size_t FramefuncManager::Count() {
    return FrameList().size();
}

void FastFrameManager::Add(FrameFunc func) {
    FixedList().Add(std::move(func));
}
void FastFrameManager::FixedUpdate() {
    FixedList().RunPass();
}
void FastFrameManager::Clear() {
    FixedList().Clear();
}
std::size_t FastFrameManager::Count() {
    return FixedList().size();
}

void NamedFramefuncManager::Add(std::string funname, FrameFunc framefunc) {
    NamedList& list = Named();
    const std::lock_guard<std::mutex> guard(list.lock);
    list.actionList.push_back({std::move(funname), std::move(framefunc)});
}

void NamedFramefuncManager::Update() {
    NamedList& list = Named();
    std::size_t index;
    {
        // With three entries the pass calls 2, 1, 0. One added meanwhile lands at 3; if entry 2
        // then finishes, the new one slides down to 2, but the index has moved on, so it waits for
        // the next pass.
        const std::lock_guard<std::mutex> guard(list.lock);
        index = list.actionList.size();
    }
    // Other threads only append, so the entries below the starting size keep their places
    // until this pass removes them.
    while (index-- > 0) {
        NamedFunc entry;
        {
            const std::lock_guard<std::mutex> guard(list.lock);
            // A copy, because an append while the function runs may reallocate the vector and
            // leave a reference dangling.
            entry = list.actionList[index];
        }
        const Outcome outcome = Run(entry.framefun);
        if (outcome == Outcome::Continue) continue;
        // A failure was already logged by Run, without the name.
        if (outcome == Outcome::Done) {
            engine::Debug::LogError("...................actionList[i].funcname:" + entry.funcname);
        }
        const std::lock_guard<std::mutex> guard(list.lock);
        list.actionList.erase(list.actionList.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void NamedFramefuncManager::Clear() {
    NamedList& list = Named();
    const std::lock_guard<std::mutex> guard(list.lock);
    list.actionList.clear();
}

std::size_t NamedFramefuncManager::Count() {
    NamedList& list = Named();
    const std::lock_guard<std::mutex> guard(list.lock);
    return list.actionList.size();
}
