#pragma once
// The draws that only shape how a projectile looks (the tilt of a roll, the sideways bend of a
// hop onto its own cell). They never take from the game's generator (engine::Random), so a
// fight draws the same whether or not anything is drawn; they come from a generator of their
// own, with a fixed seed, so that a run's pictures repeat too.
//
//   ProjectileLooks::RangeInt(-60, 60)     uniform in [-60, 60)
//   ProjectileLooks::Range(-0.6f, 0.6f)    uniform in [-0.6, 0.6]

struct ProjectileLooks {
    static int RangeInt(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
};
