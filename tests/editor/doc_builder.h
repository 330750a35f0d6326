// Loads a document from fixture bytes for the editor's tests.
#pragma once

#include "memory_stream.h"
#include "save_builder.h"
#include "save_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Collects the document's load-time messages.
class MessageLog : public IMessageSink {
public:
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};

// A file with these drivers and one qualifying session whose rows carry `gridIds` in order.
inline fixtures::Bytes SaveWithGrid(const std::vector<fixtures::Driver>& drivers,
                                    const std::vector<int>& gridIds) {
    using namespace fixtures;
    return Cat(
        {Svgm(Text("svgm")), Wknf(0, {}), Drls(drivers), Res(1, QualifyingRows(gridIds)), EmptyLptb()});
}

inline std::unique_ptr<CSaveGame> LoadFromBytes(const fixtures::Bytes& bytes, MessageLog& log) {
    auto doc = std::make_unique<CSaveGame>(log);
    MemorySource source(bytes);
    EXPECT_TRUE(doc->Load(source)) << ::testing::PrintToString(log.messages);
    return doc;
}
