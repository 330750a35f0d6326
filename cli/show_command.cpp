// `kelvane-grid show FILE`: the grid as the editor lists it after Open...
#include "console_host.h"
#include "editor_commands.h"
#include "exit_codes.h"
#include "grid_command.h"

int RunShow(const GridCommand& command) {
    ConsoleHost host;
    LineList list;
    EditorCommands commands(list, host);
    if (!commands.OpenFile(command.file))
        return kExitFailure;
    PrintLines(list.Lines());
    return kExitOk;
}
