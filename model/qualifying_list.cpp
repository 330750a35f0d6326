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
#include <utility>

std::vector<CRESEntry*> BuildQualifyingList(CRESSection& session) {
    std::vector<CRESEntry*> timed;
    std::vector<std::pair<std::ptrdiff_t, CRESEntry*>> nans; // (row it follows, or -1; the NaN row)
    std::ptrdiff_t last = -1;                                // the timed row that currently ends the list
    for (std::size_t i = 0; i < session.GetRowCount(); ++i) {
        CRESEntry& row = session.GetRow(i);
        const float time = row.GetTime();
        if (time < 0.0f)
            break;
        if (std::isnan(time)) {
            nans.emplace_back(last, &row);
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
    for (const auto& [owner, row] : nans)
        ++firstNan[static_cast<std::size_t>(owner + 1)];
    std::size_t start = 0;
    for (std::size_t& slot : firstNan)
        start += std::exchange(slot, start);
    std::vector<CRESEntry*> grouped(nans.size());
    {
        std::vector<std::size_t> next = firstNan;
        for (const auto& [owner, row] : nans)
            grouped[next[static_cast<std::size_t>(owner + 1)]++] = row;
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
