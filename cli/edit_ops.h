// The edits of `kelvane-grid edit`: reading their values, checking them against the grid, applying them.
#pragma once

#include "grid_command.h"

#include <optional>
#include <string>

class EditorCommands;
class IDriverListView;

// Reads the value of --move-up, --move-down, --drop or --order into op.positions. The
// message when the value is malformed (not a number, not S:D, an empty list).
std::optional<std::string> ReadPositions(EditOp& op, const std::string& value);
// Reads the value of --seed: a whole number from 0 to 4294967295.
std::optional<unsigned> ReadSeed(const std::string& value);
// The message when an edit does not fit a grid of n drivers (a position outside 1..n, a drop
// target outside 1..n + 1, an order that is not a permutation of 1..n).
std::optional<std::string> CheckEditOp(const EditOp& op, int n);
// Applies a checked edit the way the editor's buttons and drag would.
void ApplyEditOp(const EditOp& op, EditorCommands& commands, IDriverListView& list);
