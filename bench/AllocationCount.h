#pragma once
// Heap allocations of the benchmark process: the bench binary replaces the global operator new
// (AllocationCount.cpp) with one that counts every call before it allocates, in any thread, so a
// benchmark can report how many allocations a stretch of frames made. Nothing outside bench/
// links it: the game and the tests allocate through the standard library's own operator new.

#include <cstdint>

namespace bench {

// Calls of any global operator new since the process started.
std::uint64_t AllocationCount();

}  // namespace bench
