#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// Counts requests, and the answers that needed no transfer of their own: under "total", and under
/// "memory", "disk" or, for a request that joined another's transfer, "origin".
class HitStatistics {
public:
    void Start() { Clear(); }
    void Clear();

    [[nodiscard]] qint32 Total() const { return _total; }
    void AddTotal() { ++_total; }
    void AddHit(const QString& name);

    /// The share of all requests; 0 while there were none.
    [[nodiscard]] float GetRate(const QString& name) const;

    /// The total, then a line for each name in the order of their first hits.
    [[nodiscard]] QString GetInfo() const;
    void Show() const;

private:
    using Count = std::pair<QString, qint32>;

    std::vector<Count> _hits;
    qint32 _total = 0;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
