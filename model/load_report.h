// What a load saw: each top-level section as it was read, and where and why a load stopped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One top-level section, reported as soon as it has been read.
struct SectionRecord {
    std::uint64_t offset = 0;                // of its tag
    const char* name = "";                   // logical name: SVGM, WKNF, DRLS, RES, LPTB
    std::int32_t length = 0;                 // the header's length field
    std::uint64_t consumed = 0;              // bytes read for it, header included
    std::optional<std::size_t> count;        // DRLS: entries; RES: rows
    std::optional<std::int32_t> sessionKind; // RES only
};

// Receives the sections of a load in file order.
class ILoadObserver {
public:
    virtual ~ILoadObserver() = default;
    virtual void OnSection(const SectionRecord& section) = 0;
};

// Why a load returned false; kind none after a successful load.
struct LoadFailure {
    enum Kind {
        none,
        cannotOpen,        // the file could not be opened (or is no regular file)
        readError,         // reading the file failed
        endOfFile,         // the file ends inside a section
        badFormat,         // a length that cannot describe the bytes left
        unsupportedTag,    // four bytes that name no top-level section
        tooManyQualifying, // a fifth qualifying session
        noQualifying,      // no usable qualifying results
        tooManyDrivers,    // more than 43 rows in the first qualifying session
    };
    Kind kind = none;
    std::uint64_t offset = 0; // where the failing read began, or of the unsupported tag
    std::string section;      // logical name of the section being read, if any
    std::uint64_t sectionOffset = 0;
    std::string reason; // one line, for people
};
