#pragma once
// The random generators: std::mt19937s with range mapping of our own, so a seed gives the same
// sequence with every standard library. There are two of the same kind, each with its own state
// and scripted queue:
//
//   Random              the game's generator: every draw that decides what the game does (drops,
//                       targets, affixes, hits, the enemies' skills, the coins a death drops and
//                       their flight times, the damage texts that exist and when they go).
//   PresentationRandom  the draws that serve only the picture, so that the game's generator sees
//                       the same draws whatever is drawn, headless or not:
//                         - a particle system's automatic seed, taken at each cycle's start
//                         - a shake's directions (the fight camera's hit shake)
//                         - the fight camera's pick among the moves of one key
//                         - a weapon flight's turn of its course about its axis
//                         - a damage text's sideways jitter and the height it rises
//                         - where a dropped coin lands around the dead enemy
//                       The application seeds it from --seed too; it is drawn in every mode,
//                       headless included, so a run's pictures do not depend on what was drawn.
//
//   Range(int a, int b)      uniform in [a, b); a when b <= a, without drawing.
//   Range(float a, float b)  uniform in [a, b], both ends reachable; reversed ends are fine
//                            (the result lies between them).
//   value()                  uniform in [0, 1], both ends reachable.
//
// Until InitState is called a generator runs from a fixed default seed, so nothing is ever
// unseeded; the application seeds both at startup from the same seed (--seed, or from the
// system otherwise).
//
// Tests can script it: Script() queues values that the next draws take, in order, before the
// generator is used again. A queued float is a unit value u (clamped to [0, 1]); a queued int n
// is a result. Each draw maps one entry as follows:
//
//   draw                     queued float u                      queued int n
//   value()                  u                                   n clamped to [0, 1]
//   Range(float a, float b)  a at u = 0, b at u = 1, linear      n clamped between a and b
//   Range(int a, int b)      a + floor(u·(b - a)), b - 1 at u=1  n clamped to [a, b - 1]
//
// The shape draws take unit values the same way (an int entry counts as n clamped to [0, 1]):
// insideUnitCircle() takes two (radius², then angle), onUnitSphere() two (height, then angle)
// and insideUnitSphere() three (height, angle, then radius³). An empty int range takes nothing.
//
// Identifiers never come from here: see IdentifierSource.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// One value queued into Random's scripted source: a unit float or an integer result.
// Implicit from float and int (a double is ambiguous on purpose: write 0.5f).
struct ScriptedDraw {
    enum class Kind { Unit, Integer };

    constexpr ScriptedDraw(float unit) : kind(Kind::Unit), unit(unit) {}
    constexpr ScriptedDraw(int integer) : kind(Kind::Integer), integer(integer) {}

    Kind kind;
    float unit = 0.0f;
    int integer = 0;
};

enum class RandomStream { Game, Presentation };

// One generator's draws; use it through Random and PresentationRandom.
template <RandomStream Stream>
struct RandomGenerator {
    static void InitState(std::uint32_t seed);

    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static Vector2 insideUnitCircle();  // uniform over the closed unit disc
    static Vector3 insideUnitSphere();  // uniform over the closed unit ball
    static Vector3 onUnitSphere();      // uniform over the unit sphere's surface

    // Appends to the scripted queue.
    static void Script(std::initializer_list<ScriptedDraw> draws);
    static void ClearScript();
    static std::size_t scriptedRemaining();
};

extern template struct RandomGenerator<RandomStream::Game>;
extern template struct RandomGenerator<RandomStream::Presentation>;

using Random = RandomGenerator<RandomStream::Game>;
using PresentationRandom = RandomGenerator<RandomStream::Presentation>;

}  // namespace engine
