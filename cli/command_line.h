// The command line of kelvane-grid: subcommands, the file, the edits in the order given.
#pragma once

#include "grid_command.h"

#include <optional>

// Fills `command`. An exit code when the process should end now: 0 after --help, kExitUsage
// after a usage error (its message already on stderr); nothing when the command should run.
std::optional<int> ParseCommandLine(int argc, char** argv, GridCommand& command);
