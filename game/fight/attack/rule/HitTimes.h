#pragma once
// The waits of the hit rules, seconds of the fight's scaled time.

struct HitTimes {
    // From the packing of a hit to its damage step: weapon hits, extra hits and most skill hits.
    static constexpr float kStrike = 0.05f;
    // The same for the hit a projectile makes where it stops.
    static constexpr float kProjectileStrike = 0.01f;
    // After an extra hit is created.
    static constexpr float kAfterExtraHit = 0.01f;
};
