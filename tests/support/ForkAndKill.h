#pragma once
// Runs a piece of code in a forked child and kills it with SIGKILL part way, for the tests of what
// a kill at any moment leaves on disk.
//
//   const KilledChild child = ForkAndKill(round, [](int reports) { ...; _exit(0); });
//
// The child reports through the file descriptor it is given (bytes of the test's choosing, one
// report per acknowledged step). The parent kills it after DelayOf(round) microseconds counted
// from its first report (or at once when `waitForFirstReport` is off), waits for it, and returns
// everything it reported. The child must leave with _exit, so that nothing of the test framework
// runs in it.
//
// Rounds: each test names its own bounded count for the suite; CF_KILL_ROUNDS in the environment
// raises it (scripts/soak runs 1,000).

#include <sys/types.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testing_support {

struct KilledChild {
    bool killed = false;  // ended by our SIGKILL, not by itself
    int status = 0;       // as waitpid gave it
    std::string reports;  // every byte the child wrote
};

// Microseconds drawn from a generator seeded by the round, so a round always gets the same delay:
// seven rounds in ten within 4 ms of the first report (every phase of the first steps), two
// within 4 to 20 ms, one in a tail of 20 to 150 ms (a child well into its work).
useconds_t DelayOf(int round);

KilledChild ForkAndKill(int round, const std::function<void(int reports)>& child,
                        bool waitForFirstReport = true);

// `suiteRounds`, or CF_KILL_ROUNDS when that is set and larger.
int KillRounds(int suiteRounds);

}  // namespace testing_support
