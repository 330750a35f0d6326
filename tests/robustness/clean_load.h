// The one verdict every robustness sweep asks of an input: did it end in a clean result?
#pragma once

#include "load_report.h"
#include "save_builder.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace robustness {

// Headroom over the input's size that a load may allocate in one piece (strings, small tables).
inline constexpr std::size_t kAllocationSlack = 16 * 1024;

struct LoadVerdict {
    bool loaded = false;
    LoadFailure::Kind failure = LoadFailure::none;
};

// Loads `bytes` from memory and checks that the result is clean: either the load succeeds,
// shows no message, and its save loads again into the same grid and saves to the same bytes;
// or it fails with a reason and exactly the message its kind calls for. No single allocation
// of the load may exceed the input's size plus kAllocationSlack.
::testing::AssertionResult LoadsCleanly(const fixtures::Bytes& bytes, LoadVerdict* verdict = nullptr);

} // namespace robustness
