#pragma once
// The wall time and the calling thread's CPU time since it was made, for the figures a benchmark
// works out itself (game seconds per wall second and per CPU second of one timed stretch).

#include <time.h>

namespace bench {

class Stopwatch {
public:
    Stopwatch() : wall_(Now(CLOCK_MONOTONIC)), cpu_(Now(CLOCK_THREAD_CPUTIME_ID)) {}

    double wallSeconds() const { return Now(CLOCK_MONOTONIC) - wall_; }
    double cpuSeconds() const { return Now(CLOCK_THREAD_CPUTIME_ID) - cpu_; }

private:
    static double Now(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    double wall_;
    double cpu_;
};

}  // namespace bench
