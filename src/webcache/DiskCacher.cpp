#include "webcache/DiskCacher.h"

#include "platform/core/Files.h"
#include "platform/scene/Component.h"
#include "webcache/CacherSettings.h"
#include "webcache/Collection.h"
#include "webcache/Transfer.h"
#include "webcache/Utils.h"

#include <QDir>
#include <QFile>

#include <zlib.h>

#include <stdexcept>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {
namespace {

constexpr Seconds saveInterval = 5s;

quint32 crc32Of(QByteArrayView bytes)
{
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()),
                   static_cast<std::size_t>(bytes.size()));
}

/// Whether a body read from disk is the one that `entry` describes.
Transfer::Check checkOf(const DiskCacheFileInfo& entry)
{
    return [size = entry.size, expected = entry.crc32](const QByteArray& body) {
        // Bytes and text would decode however much of them is missing.
        if (body.size() != size)
            throw std::runtime_error("The cached file has changed in size.");
        // A body is renamed into place without waiting for the disk, so after a power cut it may
        // have its size but not its bytes.
        if (expected && crc32Of(body) != *expected)
            throw std::runtime_error("The cached file has changed.");
    };
}

} // namespace

DiskCacher::DiskCacher(Component& host, const QString& relDir)
    : _cacheDir(Utils::GetDataPath() + relDir + (relDir.endsWith('/') ? "" : "/")),
      _taskLimit([this](const TaskPtr& task, Tarnstore::TaskLimiter::Release release) {
          _component.startRoutine(readFile(task, std::move(release)));
      }),
      _component(host),
      _cacheInfoFile(_cacheDir + "caches.json")
{
    LoadCacheInfo();
    deleteStrayFiles();
    Collect(Clock::now(), false, true);
}

DiskCacher::~DiskCacher()
{
    if (_cacheInfoDirty)
        SaveCacheInfo();
}

void DiskCacher::LoadCacheInfo()
{
    if (const auto json = Files::read(_cacheInfoFile))
        _cacheInfo = DiskCacheInfo::fromJson(*json).value_or(DiskCacheInfo());
}

void DiskCacher::SaveCacheInfo()
{
    _cacheInfoDirty = !Files::replaceUnflushed(_cacheInfoFile, _cacheInfo.toJson());
}

// A crash leaves bodies that the index never heard of, and no collection would find them.
void DiskCacher::deleteStrayFiles() const
{
    for (const QString& name : QDir(_cacheDir).entryList(QDir::Files, QDir::Unsorted)) {
        const bool isUnlisted = DiskCacheInfo::isKey(name) && !_cacheInfo.find(name);
        if (isUnlisted || name.endsWith(Files::unfinishedSuffix))
            QFile::remove(_cacheDir + name);
    }
}

qint64 DiskCacher::GetTotalCacheSize() const
{
    qint64 total = 0;
    for (const auto& entry : _cacheInfo.files())
        total += entry->size;
    return total;
}

bool DiskCacher::HasKey(const QString& key)
{
    return GetInfo(key) != nullptr;
}

DiskCacheInfo::Entry DiskCacher::GetInfo(const QString& key)
{
    auto entry = _cacheInfo.find(key);
    if (!entry)
        return nullptr;
    entry->utime = Utils::unixNow();
    _cacheInfoDirty = true;
    return QFile::exists(GetFilename(key)) ? entry : nullptr;
}

std::optional<QByteArray> DiskCacher::Get(const QString& key)
{
    return HasKey(key) ? Files::read(GetFilename(key)) : std::nullopt;
}

bool DiskCacher::IsInTime(const QString& key) const
{
    const auto entry = _cacheInfo.find(key);
    return entry && entry->cacheinfo->expires >= Utils::unixNow();
}

void DiskCacher::addCacheFile(const QString& key, const QByteArray& data, CacheInfoPtr cacheInfo,
                              bool overwrite, bool updateInfo)
{
    if (!DiskCacheInfo::isKey(key))
        return;
    // The body comes first: the index must not vouch for one that could not be written.
    const bool writes = overwrite || !QFile::exists(GetFilename(key));
    if (writes && !Files::replaceUnflushed(GetFilename(key), data))
        return;
    if (writes) {
        for (const TaskPtr& read : _loading) {
            if (read->key == key)
                _outdated.insert(read);
        }
    }

    const auto entry = _cacheInfo.find(key);
    if (!entry) {
        _cacheInfo.add({key, Utils::unixNow(), data.size(), std::move(cacheInfo), crc32Of(data)});
        _cacheInfoDirty = true;
        if (!QFile::exists(_cacheInfoFile))
            SaveCacheInfo();
        return;
    }
    if (writes || updateInfo) {
        entry->size = data.size();
        entry->crc32 = crc32Of(data);
        _cacheInfoDirty = true;
    }
    if (updateInfo) {
        // A new record, because a result in memory may share the old one and has the old body.
        auto record = std::make_shared<CacheInfo>(*entry->cacheinfo);
        record->expires = cacheInfo->expires;
        if (!cacheInfo->etag.isEmpty())
            record->etag = cacheInfo->etag;
        if (!cacheInfo->lastmodified.isEmpty())
            record->lastmodified = cacheInfo->lastmodified;
        entry->cacheinfo = std::move(record);
        entry->utime = Utils::unixNow();
    }
}

void DiskCacher::Cache(const QString& key, const HttpResponse& answer)
{
    if (answer.status != HttpStatus::NotModified)
        addCacheFile(key, answer.body, Utils::GetCacheInfo(answer), true, true);
}

void DiskCacher::RemoveKey(const QString& key)
{
    if (const auto entry = _cacheInfo.find(key))
        discard({entry});
    else if (DiskCacheInfo::isKey(key))
        QFile::remove(GetFilename(key));
}

TaskPtr DiskCacher::Dispatch(RequestPtr request, Task::Progress progress, Task::Done done)
{
    return _taskLimit.Push(std::move(request), std::move(progress), std::move(done));
}

void DiskCacher::Stop(const QString& key)
{
    for (const TaskPtr& read : _loading) {
        if (read->key == key)
            _stops.insert(read);
    }
}

Routine DiskCacher::readFile(TaskPtr task, Tarnstore::TaskLimiter::Release release)
{
    Request& request = *task->Source;
    _loading.insert(task);
    // The entry as it is now describes the body that is about to be read. A body stored meanwhile
    // comes with its own size, checksum and validators, so all of them are taken here, at once.
    const auto entry = _cacheInfo.find(task->key);
    const CacheInfoPtr record = entry ? entry->cacheinfo : nullptr;
    const std::shared_ptr<Transfer> transfer =
        request.CreateWebRequest("file://" + GetFilename(task->key));
    if (entry)
        transfer->setCheck(checkOf(*entry));
    transfer->send(std::chrono::seconds(request.Timeout()));
    do {
        if (_stops.contains(task))
            transfer->abort();
        else
            task->OnProgress(request, transfer->progress());
        co_await nextFrame();
    } while (!transfer->isDone());

    if (!_stops.contains(task)) {
        const TaskResult result = judge(task, transfer, record);
        task->OnDone(request, result);
        // A collection may have taken the entry while it was being read.
        if (result.Success)
            addCacheFile(task->key, result.RawData, result.CacheInfo);
    }
    _loading.erase(task);
    _stops.erase(task);
    _outdated.erase(task);
    release();
}

TaskResult DiskCacher::judge(const TaskPtr& task, std::shared_ptr<Transfer> transfer,
                             CacheInfoPtr record)
{
    TaskResult result{.Success = transfer->errorText().isEmpty(),
                      .RawData = transfer->response().body,
                      .Tag = transfer};
    // A body stored since the read began is whole, whichever of the two the read found.
    if (!result.Success && !_outdated.contains(task))
        QFile::remove(GetFilename(task->key));

    if (record)
        result.CacheInfo = std::move(record);
    else
        result.CacheInfo->expires = Utils::unixNow(Utils::defaultLifetime);
    return result;
}

void DiskCacher::discard(const std::vector<DiskCacheInfo::Entry>& entries)
{
    for (const auto& entry : entries)
        QFile::remove(GetFilename(entry->key));
    _cacheInfo.remove(entries);
    _cacheInfoDirty = true;
}

void DiskCacher::Collect(const std::optional<QDateTime>& before, bool all, bool checkCacheSize)
{
    const qint64 limit = CacherSettings::MaxDiskCacheSize;
    const qint64 totalBefore = GetTotalCacheSize();
    if (checkCacheSize && !all && limit >= totalBefore)
        return;

    std::vector<DiskCacheInfo::Entry> purged;
    std::vector<DiskCacheInfo::Entry> evictable;
    for (const auto& entry : _cacheInfo.files()) {
        const bool isDue =
            all || (before && Utils::ConvertIntDatetime(entry->cacheinfo->expires) < *before);
        if ((isDue && !entry->Locked()) || !QFile::exists(GetFilename(entry->key)))
            purged.push_back(entry);
        else if (!entry->Locked())
            evictable.push_back(entry);
    }
    discard(purged);
    if (limit >= 0 && GetTotalCacheSize() > limit) {
        discard(leastRecentlyUsed(std::move(evictable), _cacheInfo.files().size() / 2,
                                  &DiskCacheFileInfo::utime));
    }
    SaveCacheInfo();
    logCollection("DiskCacher", totalBefore, GetTotalCacheSize());
}

void DiskCacher::Update()
{
    _taskLimit.Update();

    const float period = CacherSettings::DiskAutoGCTime;
    if (period >= 0 && _timer.Elapsed() > period) {
        Collect(Clock::now(), false, true);
        _timer.Start();
    }
    if (_cacheInfoDirty && _saveTimer.Elapsed() > saveInterval.count()) {
        SaveCacheInfo();
        _saveTimer.Start();
    }
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
