// A message sink that records what the document would have shown.
#pragma once

#include "message_sink.h"

#include <string>
#include <vector>

class MessageCapture : public IMessageSink {
public:
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};
