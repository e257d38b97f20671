#pragma once
// The behaviours each pass of the frame loop (engine/loop/PlayerLoop.h) visits, one list per
// pass, each in creation order; a pass is named by the callback it calls (BehaviourCallbacks.h). It
// sits beside the behaviours rather than in the loop so that a behaviour joins and leaves its lists
// as it is switched on and off without the scene folder knowing the loop above it.
//
// A behaviour is on a list only while it takes part in that pass, so a pass costs nothing for
// the others (MonoBehaviour.cpp says when it joins and leaves):
//   Start                    active and enabled, not yet started
//   FixedUpdate, Update,     active and enabled, started, and its class overrides the callback
//   LateUpdate
//   OnApplicationFocus,      active and enabled, and its class overrides the callback
//   OnApplicationPause, OnApplicationQuit
// A behaviour that never becomes active and enabled (one on a loaded template, say) is on none.
//
// Walks go by index, re-reading the size, and stay exact while the visits change the list: a
// behaviour that leaves leaves a hole (skipped; the holes are dropped when no walk is running);
// one that joins at or before the walk's place moves the place on with it, so it is visited in
// this walk exactly when it joins after the behaviour being visited, as it would be in one list
// of every behaviour walked in creation order.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/scene/BehaviourCallbacks.h"

namespace engine {

class MonoBehaviour;

class BehaviourList {
public:
    using Serial = std::uint64_t;

    // Visits every behaviour on the pass's list in creation order; with `createdBefore`, only
    // those created before that serial (NextSerial), so that behaviours made by the visits wait.
    template <typename Visit>
    static void Walk(BehaviourCallback pass, Visit&& visit,
                     Serial createdBefore = std::numeric_limits<Serial>::max()) {
        ListOf(pass).Walk(visit, createdBefore);
    }
    // The serial the next behaviour made will get.
    static Serial NextSerial();
    // Drops the holes of every list no walk is running on; the loop calls it at the end of each
    // frame.
    static void Compact();

private:
    friend class MonoBehaviour;

    struct Entry {
        Serial serial;
        MonoBehaviour* behaviour;  // null: a hole
    };

    class List {
    public:
        template <typename Visit>
        void Walk(Visit& visit, Serial createdBefore) {
            if (entries_.empty()) return;
            std::size_t at = 0;
            places_.push_back(&at);
            for (; at < entries_.size(); ++at) {
                const Entry entry = entries_[at];
                if (entry.serial >= createdBefore) break;
                if (entry.behaviour) visit(entry.behaviour);
            }
            places_.pop_back();
            if (places_.empty() && holes_ > 0) DropHoles();
        }
        void Join(MonoBehaviour* behaviour, Serial serial);
        void Leave(Serial serial);
        void DropHoles();

    private:
        std::vector<Entry> entries_;
        std::vector<std::size_t*> places_;  // the running walks' places, innermost last
        std::size_t holes_ = 0;
    };

    struct State;
    static State& TheState();
    static List& ListOf(BehaviourCallback pass);
    static Serial TakeSerial();
};

}  // namespace engine
