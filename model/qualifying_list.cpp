// Qualifying order without quadratic insertion.
//
// Inserting "before the first row with a greater time" keeps the rows with real times sorted
// among themselves, and it never puts anything between a NaN row and the row it followed when
// it was appended. So the result is: the NaN rows met while the list was empty, then each
// timed row in stable time order, each followed by the NaN rows appended while it was last.
#include "qualifying_list.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

// How many rows the scan takes in (up to the first negative time) and how many of them are NaN.
std::pair<std::size_t, std::size_t> CountScannedRows(const CRESSection& session) {
    std::size_t scanned = 0;
    std::size_t nans = 0;
    for (; scanned < session.GetRowCount(); ++scanned) {
        const float time = session.GetRow(scanned).GetTime();
        if (time < 0.0f)
            break;
        nans += std::isnan(time) ? 1 : 0;
    }
    return {scanned, nans};
}

// A NaN row: 1 + the timed row it follows (0 for none), and its own row index. Eight bytes,
// less than the ten the row takes in the file.
using NanRow = std::pair<std::uint32_t, std::uint32_t>;

} // namespace

std::vector<CRESEntry*> BuildQualifyingList(CRESSection& session) {
    // Every vector is reserved at its final size: grown by doubling, one could take more
    // memory than the input that holds the rows.
    const auto [scanned, nanCount] = CountScannedRows(session);
    std::vector<CRESEntry*> timed;
    timed.reserve(scanned - nanCount);
    std::vector<NanRow> nans;
    nans.reserve(nanCount);
    std::ptrdiff_t last = -1; // the timed row that currently ends the list
    for (std::size_t i = 0; i < scanned; ++i) {
        CRESEntry& row = session.GetRow(i);
        const float time = row.GetTime();
        if (std::isnan(time)) {
            nans.emplace_back(static_cast<std::uint32_t>(last + 1), static_cast<std::uint32_t>(i));
            continue;
        }
        timed.push_back(&row);
        // Equal times go after their equals, so the newest of the largest ends the list.
        if (last < 0 || !(time < timed[static_cast<std::size_t>(last)]->GetTime()))
            last = static_cast<std::ptrdiff_t>(timed.size()) - 1;
    }

    std::vector<std::size_t> order(timed.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return timed[a]->GetTime() < timed[b]->GetTime(); });

    // NaN rows grouped by the timed row they follow, in the order they were met.
    std::vector<std::size_t> firstNan(timed.size() + 1, 0);
    for (const auto& [slot, row] : nans)
        ++firstNan[slot];
    std::size_t start = 0;
    for (std::size_t& slot : firstNan)
        start += std::exchange(slot, start);
    std::vector<CRESEntry*> grouped(nans.size());
    {
        std::vector<std::size_t> next = firstNan;
        for (const auto& [slot, row] : nans)
            grouped[next[slot]++] = &session.GetRow(row);
    }
    auto appendNansAfter = [&](std::ptrdiff_t owner, std::vector<CRESEntry*>& out) {
        const auto slot = static_cast<std::size_t>(owner + 1);
        const std::size_t end = slot + 1 < firstNan.size() ? firstNan[slot + 1] : grouped.size();
        out.insert(out.end(), grouped.begin() + static_cast<std::ptrdiff_t>(firstNan[slot]),
                   grouped.begin() + static_cast<std::ptrdiff_t>(end));
    };

    std::vector<CRESEntry*> list;
    list.reserve(timed.size() + nans.size());
    appendNansAfter(-1, list);
    for (std::size_t index : order) {
        list.push_back(timed[index]);
        appendNansAfter(static_cast<std::ptrdiff_t>(index), list);
    }
    return list;
}
