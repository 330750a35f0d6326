// `kelvane-grid sections FILE`: one line per top-level section, and where a load stopped.
//
// A section line: "offset 0x0000001B  DRLS  length 3760  consumed 3772  entries 20"; RES adds
// "rows N  kind K" instead of "entries N". After a failed load stderr says where and why it
// stopped in one "stopped ..." line, before "The save game file could not be opened".
#include "console_host.h"
#include "editor_messages.h"
#include "exit_codes.h"
#include "grid_command.h"
#include "save_game.h"

#include <cinttypes>
#include <cstdio>
#include <iostream>

namespace {

std::string Hex(std::uint64_t offset) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%08" PRIX64, offset);
    return text;
}

// Prints each section as soon as the load has read it, so a failure still shows what came before.
class SectionPrinter : public ILoadObserver {
public:
    void OnSection(const SectionRecord& s) override {
        char name[8];
        std::snprintf(name, sizeof name, "%-4s", s.name);
        std::cout << "offset " << Hex(s.offset) << "  " << name << "  length " << s.length << "  consumed "
                  << s.consumed;
        if (s.sessionKind)
            std::cout << "  rows " << s.count.value_or(0) << "  kind " << *s.sessionKind;
        else if (s.count)
            std::cout << "  entries " << *s.count;
        std::cout << '\n';
    }
};

std::string DescribeStop(const LoadFailure& f) {
    switch (f.kind) {
    case LoadFailure::cannotOpen:
        return "stopped before the first section: " + f.reason;
    case LoadFailure::tooManyQualifying:
    case LoadFailure::noQualifying:
    case LoadFailure::tooManyDrivers:
        return "stopped after the last section: " + f.reason;
    default:
        break;
    }
    std::string line = "stopped at offset " + Hex(f.offset);
    if (!f.section.empty())
        line += " inside the " + f.section + " section at " + Hex(f.sectionOffset);
    return line + ": " + f.reason;
}

} // namespace

int RunSections(const GridCommand& command) {
    ConsoleHost host;
    SectionPrinter printer;
    CSaveGame doc(host);
    doc.SetLoadObserver(&printer);
    const bool loaded = doc.Load(command.file);
    if (loaded) {
        std::cout.flush();
        return kExitOk;
    }
    // Diagnostics go to stderr, after what the load itself said, so stdout holds sections only.
    std::cout.flush();
    host.ShowMessage(DescribeStop(doc.GetLoadFailure()));
    host.ShowMessage(kCouldNotOpenMessage);
    return kExitFailure;
}
