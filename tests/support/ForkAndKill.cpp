#include "tests/support/ForkAndKill.h"

#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>

namespace testing_support {

useconds_t DelayOf(int round) {
    const useconds_t shortDelay = static_cast<useconds_t>((round * 7919) % 4000);
    return round % 10 == 9 ? 10000 + shortDelay * 2 : shortDelay;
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
