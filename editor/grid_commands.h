// The grid effects of the editing commands: index arithmetic on positions 0 to n - 1 only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

// Swaps positions s - 1 and s. False (nothing changed) unless 1 <= s < n.
bool MoveUp(std::span<std::int32_t> grid, int s);
// Swaps positions s and s + 1. False (nothing changed) unless 0 <= s < n - 1.
bool MoveDown(std::span<std::int32_t> grid, int s);
// Position i receives the id that was at n - 1 - i.
void ReverseOrder(std::span<std::int32_t> grid);
// Draws exactly n numbers from `draw` (non-negative); the i-th picks entry x mod r of the pool
// of ids left (r of them, kept in order) for position i.
void Randomize(std::span<std::int32_t> grid, const std::function<int()>& draw);
// Takes the id at line s out and puts it directly before line d (d == n: at the end). False
// (nothing changed) when d < 0, s is not a driver line (s < 0 or s >= n), d == s or d > n.
bool DropMove(std::span<std::int32_t> grid, int s, int d);
// New position i receives the id that was at position from[i]. False (nothing changed) unless
// `from` is a permutation of 0 to n - 1.
bool Reorder(std::span<std::int32_t> grid, std::span<const int> from);
