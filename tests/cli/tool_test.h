// What the tool's tests share: a temporary folder, fixture files in it, and running the tool.
#pragma once

#include "run_tool.h"
#include "save_builder.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using Lines_t = std::vector<std::string>;

// The list lines of a grid of fixtures::Drivers ids in this order, closing line included.
inline Lines_t GridLines(const std::vector<int>& ids) {
    Lines_t lines;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "%2d - First%d Last%d (%d)", static_cast<int>(i + 1), ids[i], ids[i],
                      ids[i] + 1);
        lines.emplace_back(line);
    }
    lines.emplace_back("--- end of list ---");
    return lines;
}

class ToolTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const fixtures::Bytes& bytes) {
        const auto path = m_folder / name;
        fixtures::WriteFile(path, bytes);
        return path;
    }
    ToolResult Run(const std::vector<std::string>& args) { return RunTool(args, m_folder.Path()); }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    TempFolder m_folder;
};

// A file whose grid shows the drivers 0 to n - 1 in order.
inline fixtures::Bytes GameOf(int n) {
    return fixtures::SimpleSave(n);
}

// Files the tool must refuse to load, with what the load itself says before the tool's message.
struct UnloadableFile {
    const char* what;
    fixtures::Bytes bytes;
    bool missing;
    Lines_t loadMessages;
};

inline const char* const kNoQualifyingMessage =
    "No qualifying results found!  Be sure to actually run a qualifying session before saving the game!";

inline fixtures::Bytes Truncated(fixtures::Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

inline std::vector<UnloadableFile> UnloadableFiles() {
    using namespace fixtures;
    return {
        {"Missing", {}, true, {}},
        {"Empty", {}, false, {kNoQualifyingMessage}},
        {"UnsupportedTag",
         Cat({Svgm(Text("svgm")), Text("JUNK"), Repeat(0, 8)}),
         false,
         {"Unsupported file type!"}},
        {"NoQualifyingSession",
         Cat({Drls(Drivers(2)), Res(2, QualifyingRows({0, 1}))}),
         false,
         {kNoQualifyingMessage}},
        {"TruncatedDriverEntry", Truncated(SimpleSave(4), 200), false, {}},
    };
}
