// The edits of `kelvane-grid edit`, mapped onto the editor's commands.
#include "edit_ops.h"

#include "editor_commands.h"

#include <charconv>
#include <climits>
#include <vector>

namespace {

// A whole decimal number and nothing else; surrounding blanks are allowed.
std::optional<long long> ReadNumber(std::string_view text) {
    // Only spaces are trimmed; a tab makes the number fail.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    long long value = 0;
    // from_chars takes a leading minus but not a plus, and fails on values beyond long long.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be read: "3x" and "" both give nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<int> ReadPosition(std::string_view text) {
    const auto value = ReadNumber(text);
    // Negative and zero positions pass here; CheckEditOp rejects them against 1..n.
    if (!value || *value < INT_MIN || *value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(*value);
}

// Empty parts are kept, so "1,,2" gives three parts and the empty one then fails as a position; an
// empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

std::string Range(int last) {
    return "1.." + std::to_string(last);
}

std::optional<std::string> OutsideRange(const EditOp& op, const char* what, int position, int last) {
    if (position >= 1 && position <= last)
        return std::nullopt;
    return op.spelling + ": " + what + " " + std::to_string(position) + " is outside " + Range(last);
}

std::optional<std::string> CheckOrder(const EditOp& op, int n) {
    // One slot more than n, so positions 1..n index it directly.
    std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
    // A wrong count fails at once; with n = 3, "2,3,1" passes, while "2,2,1" fails on the repeated
    // 2.
    bool permutation = static_cast<int>(op.positions.size()) == n;
    for (int p : op.positions) {
        if (!permutation || p < 1 || p > n || seen[static_cast<std::size_t>(p)]) {
            permutation = false;
            break;
        }
        seen[static_cast<std::size_t>(p)] = true;
    }
    if (permutation)
        return std::nullopt;
    return op.spelling + ": not a permutation of " + Range(n);
}

} // namespace

std::optional<std::string> ReadPositions(EditOp& op, const std::string& value) {
    // Move up and move down take the whole value as one position.
    std::vector<std::string_view> parts{value};
    if (op.kind == EditOp::order)
        parts = Split(value, ',');
    else if (op.kind == EditOp::drop)
        parts = Split(value, ':');
    // A drop needs exactly two parts: "3" or "3:1:2" is refused.
    if (op.kind == EditOp::drop && parts.size() != 2)
        return op.spelling + ": expected SOURCE:TARGET, two positions";
    for (std::string_view part : parts) {
        const auto position = ReadPosition(part);
        if (!position)
            return op.spelling + ": \"" + std::string(part) + "\" is not a position";
        op.positions.push_back(*position);
    }
    return std::nullopt;
}

std::optional<unsigned> ReadSeed(const std::string& value) {
    const auto number = ReadNumber(value);
    // Seeds run from 0 to UINT_MAX; a negative number is refused, not wrapped.
    if (!number || *number < 0 || *number > static_cast<long long>(UINT_MAX))
        return std::nullopt;
    return static_cast<unsigned>(*number);
}

std::optional<std::string> CheckEditOp(const EditOp& op, int n) {
    switch (op.kind) {
    case EditOp::moveUp:
    case EditOp::moveDown:
        // positions[0] exists, since ReadPositions always pushes at least one position or returns
        // an error.
        return OutsideRange(op, "position", op.positions[0], n);
    case EditOp::drop:
        if (auto error = OutsideRange(op, "source", op.positions[0], n))
            return error;
        // The target may be n + 1, which drops the driver after the last one.
        return OutsideRange(op, "target", op.positions[1], n + 1);
    case EditOp::order:
        return CheckOrder(op, n);
    case EditOp::reverse:
    case EditOp::randomize:
        break;
    }
    return std::nullopt;
}

void ApplyEditOp(const EditOp& op, EditorCommands& commands, IDriverListView& list) {
    switch (op.kind) {
    case EditOp::reverse:
        commands.OnReverseOrder();
        break;
    case EditOp::randomize:
        op.seed ? commands.RandomizeWithSeed(*op.seed) : commands.OnRandomize();
        break;
    case EditOp::moveUp:
    case EditOp::moveDown:
        // The buttons act on the selected line.
        list.SetCurSel(op.positions[0] - 1);
        op.kind == EditOp::moveUp ? commands.OnMoveUp() : commands.OnMoveDown();
        break;
    case EditOp::drop:
        // Both ends are converted to 0-based, so a target of n + 1 becomes n.
        commands.OnDriverListDrop(op.positions[0] - 1, op.positions[1] - 1);
        break;
    case EditOp::order: {
        std::vector<int> from;
        for (int p : op.positions)
            from.push_back(p - 1);
        commands.ReorderGrid(from);
        break;
    }
    }
}
