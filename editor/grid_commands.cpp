// The grid effects of Move Up, Move Down, Reverse Order, Randomize, the drop-move and reordering.
#include "grid_commands.h"

#include <algorithm>
#include <vector>

namespace {

int Size(std::span<const std::int32_t> grid) {
    return static_cast<int>(grid.size());
}

} // namespace

// Positions are compared as ints rather than against the unsigned size, so a selection of -1
// (nothing selected) fails the range check instead of wrapping to a huge index.
bool MoveUp(std::span<std::int32_t> grid, int s) {
    if (s < 1 || s >= Size(grid))
        return false;
    std::swap(grid[s - 1], grid[s]);
    return true;
}

bool MoveDown(std::span<std::int32_t> grid, int s) {
    // The upper bound is n - 1 so the last line cannot move down; with n = 3, s may be 0 or 1.
    if (s < 0 || s >= Size(grid) - 1)
        return false;
    std::swap(grid[s], grid[s + 1]);
    return true;
}

void ReverseOrder(std::span<std::int32_t> grid) {
    std::reverse(grid.begin(), grid.end());
}

void Randomize(std::span<std::int32_t> grid, const std::function<int()>& draw) {
    std::vector<std::int32_t> pool(grid.begin(), grid.end());
    for (std::int32_t& slot : grid) {
        // A negative draw would break the remainder; the generator never gives one.
        const auto x = static_cast<unsigned>(std::max(draw(), 0));
        // The pool shrinks by one per slot, so it is never empty here; with 4 ids left and a draw
        // of 10, 10 % 4 = 2 takes the third remaining id.
        const auto k = static_cast<std::ptrdiff_t>(x % pool.size());
        slot = pool[static_cast<std::size_t>(k)];
        pool.erase(pool.begin() + k);
    }
}

bool DropMove(std::span<std::int32_t> grid, int s, int d) {
    const int n = Size(grid);
    if (d < 0 || d > n || s < 0 || s >= n || d == s)
        return false;
    const auto first = grid.begin();
    // Moving up rotates s into place d; with ABCDE, s = 3 and d = 1 give ADBCE. Moving down puts s
    // just before old line d, so s = 1 and d = 4 give ACDBE, while d = s + 1 changes nothing yet
    // returns true.
    if (d < s)
        std::rotate(first + d, first + s, first + s + 1);
    else
        std::rotate(first + s, first + s + 1, first + d);
    return true;
}

bool Reorder(std::span<std::int32_t> grid, std::span<const int> from) {
    if (from.size() != grid.size())
        return false;
    std::vector<bool> taken(grid.size(), false);
    // The whole permutation is checked before any write, so a duplicate or out-of-range entry
    // leaves the grid untouched.
    for (int p : from) {
        if (p < 0 || p >= Size(grid) || taken[static_cast<std::size_t>(p)])
            return false;
        taken[static_cast<std::size_t>(p)] = true;
    }
    // A copy is read from, because writing in place would overwrite ids that later positions still
    // need.
    const std::vector<std::int32_t> before(grid.begin(), grid.end());
    for (std::size_t i = 0; i < grid.size(); ++i)
        grid[i] = before[static_cast<std::size_t>(from[i])];
    return true;
}
