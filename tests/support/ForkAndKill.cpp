#include "tests/support/ForkAndKill.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <random>

namespace testing_support {

namespace {

constexpr std::uint32_t kDelaySeed = 20261228;

}  // namespace

useconds_t DelayOf(int round) {
    // mt19937's numbers are fixed by the standard (its distributions are not), so the delays are
    // drawn from its raw output: the same round gets the same delay on every machine.
    std::mt19937 draws(kDelaySeed + static_cast<std::uint32_t>(round));
    const std::uint32_t band = draws() % 100;
    const std::uint32_t draw = draws();
    if (band < 70) return draw % 4000;          // within the first steps: 0 to 4 ms
    if (band < 90) return 4000 + draw % 16000;  // a few steps in: 4 to 20 ms
    return 20000 + draw % 130000;               // the tail: 20 to 150 ms
}

KilledChild ForkAndKill(int round, const std::function<void(int reports)>& child,
                        bool waitForFirstReport) {
    KilledChild result;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return result;
    const pid_t pid = fork();
    if (pid < 0) return result;
    if (pid == 0) {
        close(pipeEnds[0]);
        child(pipeEnds[1]);
        _exit(0);
    }
    close(pipeEnds[1]);
    char byte = 0;
    if (waitForFirstReport && read(pipeEnds[0], &byte, 1) == 1) result.reports += byte;
    usleep(DelayOf(round));
    kill(pid, SIGKILL);
    waitpid(pid, &result.status, 0);
    result.killed = WIFSIGNALED(result.status) && WTERMSIG(result.status) == SIGKILL;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.reports.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    return result;
}

int KillRounds(int suiteRounds) {
    const char* given = std::getenv("CF_KILL_ROUNDS");
    const int rounds = given ? std::atoi(given) : 0;
    return rounds > suiteRounds ? rounds : suiteRounds;
}

}  // namespace testing_support
