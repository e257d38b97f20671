#pragma once
// Scripts one of the engine's generators (engine::Random, the game's, by default; or
// engine::PresentationRandom) while it lives: the queued values come out of the next draws, in
// order (see Random.h for how each kind of draw maps them), then the seeded generator takes over
// again. The queue is emptied on construction and destruction so no test leaks values into the
// next.

#include <cstddef>
#include <initializer_list>

#include "engine/core/Random.h"

namespace testing_support {

template <typename Generator>
class BasicScriptedRandom {
public:
    explicit BasicScriptedRandom(std::initializer_list<engine::ScriptedDraw> draws = {}) {
        Generator::ClearScript();
        Generator::Script(draws);
    }
    ~BasicScriptedRandom() { Generator::ClearScript(); }
    BasicScriptedRandom(const BasicScriptedRandom&) = delete;
    BasicScriptedRandom& operator=(const BasicScriptedRandom&) = delete;

    void Queue(std::initializer_list<engine::ScriptedDraw> draws) { Generator::Script(draws); }
    std::size_t remaining() const { return Generator::scriptedRemaining(); }
};

using ScriptedRandom = BasicScriptedRandom<engine::Random>;
using ScriptedPresentationRandom = BasicScriptedRandom<engine::PresentationRandom>;

}  // namespace testing_support
