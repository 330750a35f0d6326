// A host for tests: answers the prompts from fields and records everything shown or done.
#pragma once

#include "editor_host.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class FakeEditorHost : public IEditorHost {
public:
    // What the next file dialogs return; nothing means the user cancels.
    std::optional<std::filesystem::path> openPath;
    std::optional<std::filesystem::path> savePath;
    bool answerYes = true;

    // In order: "message: <text>", "question: <text>", "enable <id>", "disable <id>", "end <result>".
    std::vector<std::string> events;

    std::optional<std::filesystem::path> AskOpenPath() override { return openPath; }
    std::optional<std::filesystem::path> AskSavePath() override { return savePath; }
    bool FileExists(const std::filesystem::path& path) override { return std::filesystem::exists(path); }
    bool AskYesNo(std::string_view text) override {
        events.push_back("question: " + std::string(text));
        return answerYes;
    }
    void EnableButton(int controlId, bool enable) override {
        events.push_back((enable ? "enable " : "disable ") + std::to_string(controlId));
    }
    void EndDialog(int result) override { events.push_back("end " + std::to_string(result)); }
    void ShowMessage(std::string_view text) override { events.push_back("message: " + std::string(text)); }
};
