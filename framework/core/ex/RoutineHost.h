#pragma once
// Where Ex's host-run routines start (delayCallAbs, delayDoWhile): the routine host installs a
// starter here, and Ex calls it without knowing the host.
//
// Why it sits here: Ex is the bottom of the framework; nearly every folder logs through it. The
// routine host (frame/MMonoCommon) is a module handler of the static stage, found through the
// stage requests, so it sits above the stages. The host's file installs its starter when the
// program loads (the layer is linked whole, so it always does), which turns the call around.
//
//     ExRoutineHost::Install(&StartOnStaticHost);   // once, from the host's file
//     if (!ExRoutineHost::Start(routine)) ...       // false: no starter, or no host right now
//
// Main thread only.

#include <utility>

#include "engine/core/Routine.h"

struct ExRoutineHost {
    // Starts the routine on the host and returns true; false when there is no host.
    using Starter = bool (*)(engine::Routine routine);

    static void Install(Starter starter) { sStarter = starter; }
    static bool Start(engine::Routine routine) { return sStarter && sStarter(std::move(routine)); }

private:
    // Constant-initialised, so it is empty before any file's start-up code installs a starter.
    static inline Starter sStarter = nullptr;
};
