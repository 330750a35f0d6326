// Watches the largest single allocation made through operator new, for allocation-limit checks.
#pragma once

#include <cstddef>

namespace robustness {

// Forgets what was seen so far; the next allocations are measured from here.
void ResetLargestAllocation();
// The size of the largest single operator new since the last reset.
std::size_t LargestAllocation();

} // namespace robustness
