// Parses kelvane-grid's command line with CLI11, keeping the edits in the order they were given.
#include "command_line.h"

#include "edit_ops.h"
#include "exit_codes.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>

namespace {

// The edit options of `edit`, by option, so the parse order can be mapped back to edits.
struct EditOptions {
    // Keyed by the option object, so each parsed occurrence maps back to its edit kind; --seed and
    // --output stay out of this map because they make no edit of their own.
    std::map<const CLI::Option*, EditOp::Kind> kinds;
    CLI::Option* seed = nullptr;
    CLI::Option* output = nullptr;
};

// Paths are taken as plain text: a path's own stream input would strip quotes from names.
struct PathTexts {
    std::string file;
    std::string output;
};

// All three subcommands bind the same `file` string, and since exactly one subcommand is required,
// only one of them ever fills it.
CLI::App* AddFileCommand(CLI::App& app, const char* name, const char* description, std::string& file) {
    CLI::App* sub = app.add_subcommand(name, description);
    sub->add_option("FILE", file, "The save file (*.svg)")->required();
    return sub;
}

EditOptions AddEditOptions(CLI::App& edit, std::string& output) {
    EditOptions options;
    // With expected(1) and take_all, every occurrence keeps its own value in results(), in the
    // order typed, instead of the last one winning.
    const auto repeatable = [&](const char* name, const char* value, const char* help, EditOp::Kind kind) {
        CLI::Option* option =
            edit.add_option(name)->description(help)->type_name(value)->expected(1)->take_all();
        options.kinds[option] = kind;
    };
    options.kinds[edit.add_flag("--reverse")->description("Reverse the grid order")] = EditOp::reverse;
    options.kinds[edit.add_flag("--randomize")->description("Shuffle the grid, seeded from the clock")] =
        EditOp::randomize;
    // Also take_all, so several --seed values survive for CollectEdits to pair each with the
    // --randomize after it.
    options.seed = edit.add_option("--seed", "Seed the next --randomize from N instead of the clock")
                       ->type_name("N")
                       ->expected(1)
                       ->take_all();
    repeatable("--move-up", "P", "Move the driver at position P up one place", EditOp::moveUp);
    repeatable("--move-down", "P", "Move the driver at position P down one place", EditOp::moveDown);
    repeatable("--drop", "S:D", "Put the driver at S directly before the one at D (n + 1: last)",
               EditOp::drop);
    repeatable("--order", "P1,...,Pn", "New position i gets the driver from position Pi", EditOp::order);
    options.output = edit.add_option("--output", output, "Write to OUT (replacing it) instead of over FILE")
                         ->type_name("OUT");
    return options;
}

// Rebuilds the edits in command-line order; the message of the first malformed value.
std::optional<std::string> CollectEdits(const CLI::App& edit, const EditOptions& options,
                                        GridCommand& command) {
    // parse_order lists an option once per occurrence, so counting occurrences picks the matching
    // value: for `--move-up 3 --drop 1:2 --move-up 5`, the second --move-up reads results()[1],
    // which is "5".
    std::map<const CLI::Option*, std::size_t> used;
    // A later --seed before any --randomize simply overwrites this one.
    std::optional<unsigned> pendingSeed;
    std::string pendingSpelling;
    for (const CLI::Option* option : edit.parse_order()) {
        const std::string value = option->results().at(used[option]++);
        if (option == options.seed) {
            // Kept so the final error can name the seed that no --randomize took up.
            pendingSpelling = option->get_name() + " " + value;
            pendingSeed = ReadSeed(value);
            if (!pendingSeed)
                return pendingSpelling + ": not a seed (a whole number from 0 to 4294967295)";
            continue;
        }
        const auto kind = options.kinds.find(option);
        if (kind == options.kinds.end())
            continue; // FILE, --output
        EditOp op{kind->second, option->get_name(), {}, {}};
        if (op.kind == EditOp::randomize) {
            // The exchange clears the pending seed, so one --seed seeds only the next --randomize;
            // a --randomize with no seed before it gets none and is seeded from the clock.
            op.seed = std::exchange(pendingSeed, std::nullopt);
        } else if (op.kind != EditOp::reverse) {
            // The spelling grows to what was typed, such as "--drop 3:1", so every later error
            // message echoes it.
            op.spelling += " " + value;
            // Only the form is checked here; the positions are checked against the grid size after
            // the file is loaded.
            if (auto error = ReadPositions(op, value))
                return error;
        }
        command.ops.push_back(std::move(op));
    }
    // A --seed left over at the end is an error, even when an earlier --randomize was seeded.
    if (pendingSeed)
        return pendingSpelling + ": no --randomize follows it";
    return std::nullopt;
}

} // namespace

int UsageError(const std::string& message) {
    std::cerr << message << "\nRun with --help for more information.\n";
    return kExitUsage;
}

std::optional<int> ParseCommandLine(int argc, char** argv, GridCommand& command) {
    CLI::App app{"Shows, inspects and rearranges the starting grid of a save game file.", "kelvane-grid"};
    app.require_subcommand(1);
    app.footer(
        "Exit codes: 0 done, 1 the file could not be loaded or saved, 2 usage error (nothing written).");
    PathTexts paths;
    CLI::App* show = AddFileCommand(app, "show", "Print the grid as the editor lists it", paths.file);
    CLI::App* sections = AddFileCommand(app, "sections", "List the file's top-level sections", paths.file);
    CLI::App* edit =
        AddFileCommand(app, "edit", "Rearrange the grid and save; edits run in the order given", paths.file);
    const EditOptions editOptions = AddEditOptions(*edit, paths.output);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // app.exit prints the help and gives 0, which ends the process before any command runs.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // CLI11 only says that a subcommand is missing when the first word names none.
        if (app.get_subcommands().empty() && argc > 1 && argv[1][0] != '-')
            return UsageError(std::string("Unknown subcommand \"") + argv[1] +
                              "\": use show, sections or edit");
        // Any other parse error ends with kExitUsage, before anything is written.
        return UsageError(e.what());
    }
    command.file = paths.file;
    // command.output is set only when --output was named, so an empty OUT given explicitly still
    // counts as given.
    if (editOptions.output->count() > 0)
        command.output = paths.output;
    if (show->parsed()) {
        command.kind = GridCommand::show;
    } else if (sections->parsed()) {
        command.kind = GridCommand::sections;
    } else {
        command.kind = GridCommand::edit;
        if (auto error = CollectEdits(*edit, editOptions, command))
            return UsageError(*error);
    }
    return std::nullopt;
}
