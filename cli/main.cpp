// kelvane-grid's entry point: parse the command line, run the subcommand.
#include "command_line.h"
#include "exit_codes.h"
#include "grid_command.h"

#include <cstdio>
#include <iostream>

namespace {

int Run(const GridCommand& command) {
    switch (command.kind) {
    case GridCommand::show:
        return RunShow(command);
    case GridCommand::sections:
        return RunSections(command);
    case GridCommand::edit:
        break;
    }
    return RunEdit(command);
}

} // namespace

int main(int argc, char** argv) {
    GridCommand command;
    if (const auto exitCode = ParseCommandLine(argc, argv, command))
        return *exitCode;
    const int exitCode = Run(command);
    // Output that never arrived (a full disk, a closed pipe) must not pass for success.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0) {
        std::cerr << "kelvane-grid: cannot write the output\n";
        return exitCode == kExitOk ? kExitFailure : exitCode;
    }
    return exitCode;
}
