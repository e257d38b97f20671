/*
 * Spawns a program, drains its pipe if it has one, then waits for it and turns its exit status and
 * resource usage into a ChildRun. A failed pipe, spawn or wait gives a default ChildRun, whose ok
 * is false. PeakResidentKiB takes the same path and parses the kept output as a number.
 */
#include "bench/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern char** environ;

namespace bench {
namespace {

constexpr int kStampDescriptor = 3;

// Inherited values of these four names are dropped, so the child sees only the ones set here.
// Without a stamp request it gets no LD_PRELOAD, even if this process has one.
std::vector<std::string> ChildEnvironment(bool stampFirstPresent) {
    std::vector<std::string> environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    if (stampFirstPresent) {
        environment.emplace_back("LD_PRELOAD=" CF_PRESENT_PROBE_LIBRARY);
        environment.emplace_back("CF_PRESENT_STAMP_FD=" + std::to_string(kStampDescriptor));
    }
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("SDL_VIDEODRIVER=") && !text.starts_with("SDL_AUDIODRIVER=") &&
            !text.starts_with("LD_PRELOAD=") && !text.starts_with("CF_PRESENT_STAMP_FD="))
            environment.emplace_back(text);
    }
    return environment;
}

// The pointers aim into `texts`, which must outlive the list unchanged; the closing null marks the
// end for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> list;
    for (std::string& text : texts) list.push_back(text.data());
    list.push_back(nullptr);
    return list;
}

std::string ReadAll(int descriptor) {
    std::string bytes;
    char buffer[4096];
    ssize_t got;
    while ((got = read(descriptor, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& arguments, ChildOptions options) {
    std::vector<std::string> argumentTexts = arguments;
    std::vector<std::string> environment = ChildEnvironment(options.stampFirstPresent);
    const std::vector<char*> argv = Pointers(argumentTexts);
    const std::vector<char*> envp = Pointers(environment);
    // One pipe: the child's output when kept, else its present stamp when asked for.
    const bool piped = options.keepOutput || options.stampFirstPresent;
    int pipeEnds[2] = {-1, -1};
    // Close-on-exec keeps both original ends out of the child; the copies dup2 makes below do not
    // carry the flag.
    if (piped && pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.keepOutput) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        if (options.stampFirstPresent)
            posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], kStampDescriptor);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    std::string pipedBytes;
    if (piped) {
        // The parent's write end has to close first, or ReadAll would never see the end of the
        // pipe. Reading comes before the wait because a child that fills the pipe blocks until it
        // is drained.
        close(pipeEnds[1]);
        if (spawned == 0) pipedBytes = ReadAll(pipeEnds[0]);
        close(pipeEnds[0]);
    }
    if (spawned != 0) return {};
    int status = 0;
    rusage usage{};
    // The usage comes back for this child alone, where getrusage would add up the children already
    // waited for.
    if (wait4(child, &status, 0, &usage) != child) return {};
    const auto end = std::chrono::steady_clock::now();

    ChildRun run;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.wallSeconds = std::chrono::duration<double>(end - start).count();
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    if (options.keepOutput) {
        run.output = std::move(pipedBytes);
    } else if (options.stampFirstPresent && pipedBytes.size() == sizeof(std::int64_t)) {
        // Any size but eight bytes leaves firstPresentSeconds empty. The stamp counts as
        // steady-clock nanoseconds, so `start` can be subtracted: 250,000,000 ns later gives 0.25.
        std::int64_t nanoseconds = 0;
        std::memcpy(&nanoseconds, pipedBytes.data(), sizeof nanoseconds);
        const auto presented =
            std::chrono::steady_clock::time_point(std::chrono::nanoseconds(nanoseconds));
        run.firstPresentSeconds = std::chrono::duration<double>(presented - start).count();
    }
    return run;
}

std::optional<double> PeakResidentKiB(const std::vector<std::string>& arguments) {
    std::vector<std::string> line = {CF_PEAK_MEMORY_EXECUTABLE};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const ChildRun run = RunChild(line, {.keepOutput = true});
    if (!run.ok) return std::nullopt;
    return std::atof(run.output.c_str());
}

}  // namespace bench
