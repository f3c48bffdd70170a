// Heap allocations made by this thread, counted by the bench program's own operator new: a
// figure the timings cannot show, and one that should stay near zero on the hot paths.
#pragma once

#include <cstdint>

namespace vantor::bench {

std::uint64_t AllocationsSoFar();
// While on, every allocation of this thread writes its call stack to stderr (glibc only).
void TraceAllocations(bool on);

}  // namespace vantor::bench
