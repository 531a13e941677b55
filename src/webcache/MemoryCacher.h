#pragma once

#include "webcache/Request.h"
#include "webcache/Timer.h"

#include <QHash>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// The first tier: decoded results by key. It disposes only those that are *free*, which means
/// neither counted by a consumer nor pinned. Main thread only.
class MemoryCacher {
public:
    [[nodiscard]] bool HasKey(const QString& key) const { return _cacheDatas.contains(key); }
    /// There is an entry, and the present second lies before its expiry.
    [[nodiscard]] bool IsInTime(const QString& key) const;
    [[nodiscard]] RequestDataPtr Get(const QString& key) const;

    /// An earlier entry is replaced but not disposed: it stays valid for whoever holds it.
    void Cache(const QString& key, RequestDataPtr data);
    /// Disposes and removes the entry, unless a consumer holds it.
    void RemoveKey(const QString& key);

    /// Answers the request from the entry of its key, if there is one.
    void Dispatch(Request& request) const;

    /// Bytes of the entries' bodies, and of their estimated decoded size.
    [[nodiscard]] qint64 GetTotalRawSize() const;
    [[nodiscard]] qint64 GetTotalCacheSize() const;

    /// Disposes the free entries that have expired, or `all` of them. If the tier is then still
    /// over its limit, as many as half of its entries follow, least recently used first.
    /// With `checkCacheSize` and without `all`, a tier within its limit is left alone.
    void Collect(bool all = false, bool checkCacheSize = true);

    /// Collects when it is time to; called once a frame.
    void Update();

private:
    struct Entry {
        RequestDataPtr data;
        /// When the key entered the table; it decides between equally old entries.
        quint64 order = 0;
    };

    /// In the order in which they entered.
    [[nodiscard]] std::vector<QString> freeKeys() const;

    Timer _timer;
    QHash<QString, Entry> _cacheDatas;
    quint64 m_entered = 0;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
