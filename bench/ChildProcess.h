#pragma once
// Runs a program of the build as a child process on SDL's dummy video and audio drivers, its
// output dropped unless kept, and reports how it went: its wall time from the spawn to its end,
// its CPU time (user and system), and on request the moment of its first present (through
// bare/PresentProbe.cpp, preloaded), so the start-up can be told from the shutdown.

#include <optional>
#include <string>
#include <vector>

namespace bench {

struct ChildRun {
    bool ok = false;                            // it ran and exited with code 0
    std::string output;                         // its standard output, when kept
    double wallSeconds = 0.0;                   // from the spawn to its end
    double cpuSeconds = 0.0;                    // user and system time of the child
    std::optional<double> firstPresentSeconds;  // from the spawn, when stamped
};

struct ChildOptions {
    bool keepOutput = false;
    bool stampFirstPresent = false;
};

ChildRun RunChild(const std::vector<std::string>& arguments, ChildOptions options = {});

}  // namespace bench
