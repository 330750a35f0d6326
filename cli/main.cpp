// kelvane-grid's entry point: parse the command line, run the subcommand.
#include "command_line.h"
#include "grid_command.h"

int main(int argc, char** argv) {
    GridCommand command;
    if (const auto exitCode = ParseCommandLine(argc, argv, command))
        return *exitCode;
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
