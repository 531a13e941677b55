/*
 * Keeps the hit counts in a small list that is searched by name, and reports each as a share of a
 * total counted separately.
 */
#include "webcache/HitStatistics.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

void HitStatistics::Clear()
{
    _hits.clear();
    _total = 0;
}

void HitStatistics::AddHit(const QString& name)
{
    if (const auto count = std::ranges::find(_hits, name, &Count::first); count != _hits.end())
        ++count->second;
    else
        _hits.emplace_back(name, 1);
}

float HitStatistics::GetRate(const QString& name) const
{
    const auto count = std::ranges::find(_hits, name, &Count::first);
    // A name without hits and a total of zero both end here, so the division below has no zero
    // divisor.
    if (_total <= 0 || count == _hits.end())
        return 0;
    // The casts keep the fraction: 3 hits in 8 requests give 0.375, where whole numbers would give
    // 0.
    return static_cast<float>(count->second) / static_cast<float>(_total);
}

QString HitStatistics::GetInfo() const
{
    QString info = "statistic info:\n\t total:" + QString::number(_total);
    for (const auto& [name, count] : _hits)
        info += "\n\t " + name + " hit rate:" + QString::number(GetRate(name), 'f', 3);
    return info;
}

void HitStatistics::Show() const
{
    Log::info(GetInfo());
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
