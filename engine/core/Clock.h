#pragma once
// Where the frame loop reads real time from. The game uses the steady clock; tests and the
// fixed-step run use a manual clock that advances only when told.

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since some fixed point; never decreases.
    virtual double Now() const = 0;
};

class SteadyClock final : public Clock {
public:
    double Now() const override;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

}  // namespace engine
