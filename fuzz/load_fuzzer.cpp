// Fuzz target: arbitrary bytes through the in-memory load, then edit, save, reload and save again.
//
// A load either fails with a reason or yields a document whose saved bytes load again into the
// same grid and save to the very same bytes. The grid commands are drawn from a hash of the
// input, so the whole input stays a save file and the seed corpus needs no framing.
#include "memory_stream.h"
#include "message_sink.h"
#include "save_game.h"

#ifdef KELVANE_FUZZ_EDITOR
#include "driver_list_text.h"
#include "grid_commands.h"
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

class QuietSink : public IMessageSink {
public:
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "load_fuzzer: %s\n", what);
        std::abort();
    }
}

#ifdef KELVANE_FUZZ_EDITOR
// A small deterministic generator seeded from the input (FNV-1a, then xorshift).
class Draws {
public:
    explicit Draws(std::span<const std::uint8_t> bytes) {
        for (std::uint8_t b : bytes)
            m_state = (m_state ^ b) * 0x100000001B3ull;
        m_state |= 1;
    }
    int Next(int bound) {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<int>(m_state % static_cast<std::uint64_t>(bound));
    }

private:
    std::uint64_t m_state = 0xCBF29CE484222325ull;
};

void CheckListText(const CSaveGame& doc) {
    const std::vector<std::string> lines = DriverListLines(doc);
    Check(lines.size() == static_cast<std::size_t>(doc.GetGridSize()) + 1,
          "list text has the wrong line count");
    Check(lines.back() == kEndOfListLine, "list text does not end with the closing line");
}

// A few commands, valid and invalid positions alike; the grid must stay a rearrangement.
void ApplyCommands(CSaveGame& doc, Draws& draws) {
    const std::span<std::int32_t> grid = doc.GetGridOrder();
    const int n = static_cast<int>(grid.size());
    std::vector<std::int32_t> before(grid.begin(), grid.end());
    const int count = draws.Next(6);
    for (int i = 0; i < count; ++i) {
        const int s = draws.Next(n + 3) - 1;
        switch (draws.Next(5)) {
        case 0:
            MoveUp(grid, s);
            break;
        case 1:
            MoveDown(grid, s);
            break;
        case 2:
            ReverseOrder(grid);
            break;
        case 3:
            Randomize(grid, [&] { return draws.Next(1 << 15); });
            break;
        default:
            DropMove(grid, s, draws.Next(n + 3) - 1);
            break;
        }
    }
    std::vector<std::int32_t> after(grid.begin(), grid.end());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    Check(before == after, "grid commands lost or invented a driver id");
    CheckListText(doc);
}
#endif

std::vector<std::uint8_t> SaveToMemory(CSaveGame& doc) {
    MemorySink sink;
    doc.Store(sink);
    return sink.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    QuietSink messages;
    CSaveGame doc(messages);
    MemorySource source(input);
    if (!doc.Load(source)) {
        Check(doc.GetLoadFailure().kind != LoadFailure::none, "a failed load gives no reason");
        Check(!doc.GetLoadFailure().reason.empty(), "a failed load has an empty reason");
        return 0;
    }
    Check(doc.GetGridSize() >= 1 && doc.GetGridSize() <= CSaveGame::kGridCapacity, "grid size out of range");
    Check(messages.messages.empty(), "a successful load showed a message");

#ifdef KELVANE_FUZZ_EDITOR
    CheckListText(doc);
    Draws draws(input);
    ApplyCommands(doc, draws);
#endif
    const std::vector<std::int32_t> grid(doc.GetGridOrder().begin(), doc.GetGridOrder().end());
    const std::vector<std::uint8_t> first = SaveToMemory(doc);
    Check(first.size() <= size, "a save wrote more bytes than were loaded");

    QuietSink reloadMessages;
    CSaveGame reloaded(reloadMessages);
    MemorySource again(first);
    Check(reloaded.Load(again), "saved bytes do not load again");
    const std::vector<std::int32_t> reloadedGrid(reloaded.GetGridOrder().begin(),
                                                 reloaded.GetGridOrder().end());
    Check(reloadedGrid == grid, "the grid did not survive the round trip");
    Check(SaveToMemory(reloaded) == first, "a second save differs from the first");
    return 0;
}
