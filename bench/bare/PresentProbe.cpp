// Loaded into a program by LD_PRELOAD: the moment its first SDL_RenderPresent returns is written
// (CLOCK_MONOTONIC nanoseconds, 8 bytes) to the descriptor named by CF_PRESENT_STAMP_FD, so the
// start-up benchmark can tell the start-up to the first picture from the shutdown after it. The
// present itself is SDL's, unchanged.

#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

void StampOnce() {
    static bool stamped = false;
    if (stamped) return;
    stamped = true;
    const char* descriptor = std::getenv("CF_PRESENT_STAMP_FD");
    if (!descriptor) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t nanoseconds =
        static_cast<std::int64_t>(now.tv_sec) * 1000000000 + static_cast<std::int64_t>(now.tv_nsec);
    [[maybe_unused]] const ssize_t written =
        write(std::atoi(descriptor), &nanoseconds, sizeof nanoseconds);
}

using Present = void (*)(SDL_Renderer*);

// SDL's present, looked up at the first one (programs present from one thread). A plain
// variable rather than a function's static, whose guard would need the C++ runtime: the probe
// must bring no library into the programs it measures (the game has its runtime linked in).
Present real = nullptr;

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    if (!real) real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (real) real(renderer);
    StampOnce();
}
