// One parsed command line of kelvane-grid, and the runners of its subcommands.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One edit, positions as the user typed them (counted from 1), checked against the grid later.
struct EditOp {
    enum Kind { reverse, randomize, moveUp, moveDown, drop, order };
    Kind kind = reverse;
    std::string spelling;         // the option and its value as given, for messages
    std::vector<int> positions;   // moveUp/moveDown: P; drop: S, D; order: P1..Pn
    std::optional<unsigned> seed; // randomize: from a preceding --seed
};

struct GridCommand {
    enum Kind { show, sections, edit };
    Kind kind = show;
    std::filesystem::path file;
    std::vector<EditOp> ops;
    std::optional<std::filesystem::path> output;
};

// Each prints its result and returns the process's exit code.
int RunShow(const GridCommand& command);
int RunSections(const GridCommand& command);
int RunEdit(const GridCommand& command);

// A usage error found after parsing: the message on stderr, exit code kExitUsage.
int UsageError(const std::string& message);
