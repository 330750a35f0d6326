// The clean-result check shared by the prefix, bit-flip and allocation sweeps.
#include "clean_load.h"

#include "allocation_counter.h"
#include "memory_stream.h"
#include "message_sink.h"
#include "save_game.h"

#include <string>
#include <string_view>
#include <vector>

namespace robustness {

namespace {

// Records every shown message in order, so a refused load can be compared with ExpectedMessages;
// each load gets a fresh list, so nothing carries over between inputs.
class MessageList : public IMessageSink {
public:
    void ShowMessage(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

// The message a refused load shows, or none for failures the caller reports alone.
std::vector<std::string> ExpectedMessages(LoadFailure::Kind kind) {
    // Kinds not listed here, such as endOfFile or badFormat, get an empty list. A refused load of
    // those kinds then passes only if it showed no message at all.
    switch (kind) {
    case LoadFailure::unsupportedTag:
        return {"Unsupported file type!"};
    case LoadFailure::noQualifying:
        return {
            "No qualifying results found!  Be sure to actually run a qualifying session before saving the "
            "game!"};
    case LoadFailure::tooManyQualifying:
        return {"More than four qualifying sessions found!"};
    case LoadFailure::tooManyDrivers:
        return {"More than 43 drivers in the qualifying results!"};
    default:
        return {};
    }
}

fixtures::Bytes Store(CSaveGame& doc) {
    MemorySink sink;
    doc.Store(sink);
    return sink.Bytes();
}

::testing::AssertionResult CheckRoundTrip(CSaveGame& doc, std::size_t inputSize) {
    // The grid is copied out before the first Store so it can be compared element by element with
    // the reloaded document's grid.
    const std::vector<std::int32_t> grid(doc.GetGridOrder().begin(), doc.GetGridOrder().end());
    const fixtures::Bytes first = Store(doc);
    // A clean round trip may shrink the data but never grow it: a 1000-byte input must save to at
    // most 1000 bytes.
    if (first.size() > inputSize)
        return ::testing::AssertionFailure() << "the save is longer than the input: " << first.size();
    MessageList messages;
    CSaveGame again(messages);
    MemorySource source(first);
    if (!again.Load(source))
        return ::testing::AssertionFailure()
               << "the saved bytes do not load: " << again.GetLoadFailure().reason;
    if (!std::equal(grid.begin(), grid.end(), again.GetGridOrder().begin(), again.GetGridOrder().end()))
        return ::testing::AssertionFailure() << "the grid changed on the round trip";
    // Storing the reloaded document must give exactly the first save's bytes, so the save format
    // is stable after one pass.
    if (Store(again) != first)
        return ::testing::AssertionFailure() << "a second save differs from the first";
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult LoadsCleanly(const fixtures::Bytes& bytes, LoadVerdict* verdict) {
    MessageList messages;
    CSaveGame doc(messages);
    MemorySource source(bytes);
    // The reset comes after the sink, document and source are built and right before Load, so only
    // allocations made by the load itself are measured. The round trip runs after the value has
    // been read, so it is not measured either.
    ResetLargestAllocation();
    const bool loaded = doc.Load(source);
    const std::size_t largest = LargestAllocation();
    // The verdict is filled in before any check can fail, so sweeps still get it for an input that
    // breaks the allocation limit.
    if (verdict)
        *verdict = {loaded, doc.GetLoadFailure().kind};
    // For example, a 100-byte input allows one allocation of up to 100 + 16384 = 16484 bytes.
    if (largest > bytes.size() + kAllocationSlack)
        return ::testing::AssertionFailure()
               << "one allocation of " << largest << " bytes for an input of " << bytes.size();
    const LoadFailure& failure = doc.GetLoadFailure();
    if (loaded) {
        if (failure.kind != LoadFailure::none || !messages.texts.empty())
            return ::testing::AssertionFailure() << "a successful load reports a failure or shows a message";
        return CheckRoundTrip(doc, bytes.size());
    }
    if (failure.kind == LoadFailure::none || failure.reason.empty())
        return ::testing::AssertionFailure() << "a failed load gives no reason";
    if (messages.texts != ExpectedMessages(failure.kind))
        return ::testing::AssertionFailure() << "failure \"" << failure.reason << "\" showed "
                                             << messages.texts.size() << " unexpected message(s)";
    return ::testing::AssertionSuccess();
}

} // namespace robustness
