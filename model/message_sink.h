// How the document's load-time messages reach the user: a box, a line on stderr, a test's list.
#pragma once

#include <string_view>

// Shows one message that the user acknowledges with OK. Called synchronously during a load,
// always before the caller reports the load's result.
class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    virtual void ShowMessage(std::string_view text) = 0;
};
