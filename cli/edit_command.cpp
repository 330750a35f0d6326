// `kelvane-grid edit FILE [OP ...] [--output OUT]`: Open..., the edits, then Save or Save As...
#include "console_host.h"
#include "edit_ops.h"
#include "editor_commands.h"
#include "exit_codes.h"
#include "grid_command.h"

int RunEdit(const GridCommand& command) {
    ConsoleHost host;
    LineList list;
    EditorCommands commands(list, host);
    if (!commands.OpenFile(command.file))
        return kExitFailure;
    // Every edit is checked before the first runs, so a bad one leaves the file untouched.
    const int n = commands.GetSaveGame()->GetGridSize();
    for (const EditOp& op : command.ops)
        if (auto error = CheckEditOp(op, n))
            return UsageError(*error + " (the grid has " + std::to_string(n) + " drivers)");
    for (const EditOp& op : command.ops)
        ApplyEditOp(op, commands, list);
    const bool saved = command.output ? commands.SaveFileAs(*command.output) : commands.SaveFile();
    if (!saved)
        return kExitFailure;
    PrintLines(list.Lines());
    return kExitOk;
}
