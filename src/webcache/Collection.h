#pragma once

#include <QString>

#include <algorithm>
#include <vector>

/// What the two tiers' collections have in common.
namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// The `count` entries with the lowest `lastUse`, or all of them; ties keep their order.
template <class Entry, class LastUse>
[[nodiscard]] std::vector<Entry> leastRecentlyUsed(std::vector<Entry> entries, std::size_t count,
                                                   LastUse lastUse)
{
    std::ranges::stable_sort(entries, {}, lastUse);
    entries.resize(std::min(count, entries.size()));
    return entries;
}

/// With `ShowDebugInfo`, logs how many bytes a tier held before and after a collection.
void logCollection(const QString& tier, qint64 before, qint64 after);

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
