// kelvane-grid runs as a child process; its results in the shape the tool tests compare.
#include "run_tool.h"

#include "tool_process.h"

#include <sstream>

ToolResult RunTool(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
    const ToolExit exit = ToolProcess(args, scratch).Wait();
    return {exit.signal ? 128 + exit.signal : exit.code, exit.out, exit.err};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
