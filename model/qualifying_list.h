// Ordering the rows of one qualifying session by time.
#pragma once

#include "res_section.h"

#include <vector>

// The rows of a session in the order the game's insertion builds: rows are taken in file order
// until one has a time below 0.0, and each goes in after every row whose time is less than or
// equal to its own and before the first whose time is greater. Equal times keep file order;
// -0.0 and NaN do not end the scan. A NaN time is greater than nothing, so it goes to the end
// of the list as it stands when the NaN is met. Runs in O(n log n) for sessions of any size.
std::vector<CRESEntry*> BuildQualifyingList(CRESSection& session);
