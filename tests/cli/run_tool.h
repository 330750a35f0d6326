// Runs the built kelvane-grid with arguments and captures its exit code, stdout and stderr.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ToolResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the tool directly (no shell), its output captured through files in `scratch`.
ToolResult RunTool(const std::vector<std::string>& args, const std::filesystem::path& scratch);

// Text split at newlines; a last line without one is kept too.
std::vector<std::string> Lines(const std::string& text);
