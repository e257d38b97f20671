#pragma once
// Scripts engine::Random while it lives: the queued values come out of the next draws, in
// order (see Random.h for how each kind of draw maps them), then the seeded generator takes
// over again. The queue is emptied on construction and destruction so no test leaks values
// into the next.

#include <cstddef>
#include <initializer_list>

#include "engine/core/Random.h"

namespace testing_support {

class ScriptedRandom {
public:
    explicit ScriptedRandom(std::initializer_list<engine::ScriptedDraw> draws = {}) {
        engine::Random::ClearScript();
        engine::Random::Script(draws);
    }
    ~ScriptedRandom() { engine::Random::ClearScript(); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Queue(std::initializer_list<engine::ScriptedDraw> draws) { engine::Random::Script(draws); }
    std::size_t remaining() const { return engine::Random::scriptedRemaining(); }
};

}  // namespace testing_support
