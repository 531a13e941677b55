/*
 * Holds decoded results in a hash table and frees them by expiry and by size. `Dispatch` answers
 * requests from it, while `Update` runs `Collect` on a timer. Removals go through `RemoveKey`,
 * which spares an entry in use, so that nothing is disposed under a consumer.
 */
#include "webcache/MemoryCacher.h"

#include "webcache/CacherSettings.h"
#include "webcache/Collection.h"
#include "webcache/Utils.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

bool MemoryCacher::IsInTime(const QString& key) const
{
    const RequestDataPtr data = Get(key);
    return data && Utils::unixNow() < data->CacheInfo->expires;
}

RequestDataPtr MemoryCacher::Get(const QString& key) const
{
    // An unknown key yields a default entry, and so a null pointer.
    return _cacheDatas.value(key).data;
}

void MemoryCacher::Cache(const QString& key, RequestDataPtr data)
{
    data->Refresh();
    Entry& entry = _cacheDatas[key];
    // Only a new key gets a number; replacing the data of a known one keeps its place.
    if (!entry.data)
        entry.order = m_entered++;
    entry.data = std::move(data);
}

void MemoryCacher::RemoveKey(const QString& key)
{
    // Pinned entries are not spared here. `Collect` leaves them alone because `freeKeys` does not
    // list them.
    if (const RequestDataPtr data = Get(key); data && !data->Used()) {
        data->Dispose();
        _cacheDatas.remove(key);
    }
}

void MemoryCacher::Dispatch(Request& request) const
{
    const RequestDataPtr data = Get(request.Key());
    if (!data)
        return;
    // The data and its source are set before the callback, whose handler may read them. On a miss
    // the request is left untouched and unanswered.
    request.OnProgress(1);
    request.setResponseRaw(std::nullopt);
    request.Data = data;
    request.setSourceType(ESourceType::Memory);
    request.OnCallback(true, 0, {});
}

qint64 MemoryCacher::GetTotalRawSize() const
{
    qint64 total = 0;
    for (const Entry& entry : _cacheDatas)
        total += entry.data->Size();
    return total;
}

qint64 MemoryCacher::GetTotalCacheSize() const
{
    qint64 total = 0;
    for (const Entry& entry : _cacheDatas)
        total += entry.data->MemorySize;
    return total;
}

std::vector<QString> MemoryCacher::freeKeys() const
{
    std::vector<QString> keys;
    for (const auto& [key, entry] : _cacheDatas.asKeyValueRange()) {
        if (!entry.data->Used() && !entry.data->Locked())
            keys.push_back(key);
    }
    // The hash table has no stable order of its own, so the keys are sorted by entry number.
    std::ranges::sort(keys, {},
                      [this](const QString& key) { return _cacheDatas.find(key)->order; });
    return keys;
}

void MemoryCacher::Collect(bool all, bool checkCacheSize)
{
    const qint64 limit = CacherSettings::MaxMemoryCacheSize;
    const qint64 before = GetTotalCacheSize();
    // A negative limit means no limit on size: it does not return here, so expired entries still
    // go, but the second step is skipped.
    if (checkCacheSize && !all && limit >= before)
        return;

    const qint32 now = Utils::unixNow();
    // The keys are a copy, so entries can be removed during the loop.
    for (const QString& key : freeKeys()) {
        if (all || Get(key)->CacheInfo->expires < now)
            RemoveKey(key);
    }
    if (limit >= 0 && GetTotalCacheSize() > limit) {
        const auto lastUse = [this](const QString& key) { return Get(key)->HitTime(); };
        // The free keys are listed anew, as `Get` would return null for those just removed. Half
        // is taken of what is left: of 9 entries, at most 4 go.
        for (const QString& key : leastRecentlyUsed(freeKeys(), _cacheDatas.size() / 2, lastUse))
            RemoveKey(key);
    }
    logCollection("MemoryCacher", before, GetTotalCacheSize());
}

void MemoryCacher::Update()
{
    // A negative period turns automatic collection off.
    const float period = CacherSettings::MemoryAutoGCTime;
    if (period >= 0 && _timer.Elapsed() >= period) {
        Collect(false, true);
        _timer.Start();
    }
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
