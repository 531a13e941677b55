#pragma once

#include "platform/core/Routine.h"
#include "webcache/DiskCacheInfo.h"
#include "webcache/TaskLimiter.h"
#include "webcache/Timer.h"

#include <QDateTime>

#include <unordered_set>

namespace orbicard {
class Component;
struct HttpResponse;
} // namespace orbicard

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// The second tier: one file for each body, named by its key, and the index "caches.json".
///
/// Files are replaced whole or not at all. The index is written lazily, at most every 5 seconds
/// and when the tier ends, so a crash can make it forget bodies but never serve a cut one. Nothing
/// waits for the disk: a body that a power cut left with other bytes fails its checksum, and is
/// fetched again. A folder that cannot be written simply keeps nothing. Main thread only.
class DiskCacher {
public:
    /// Reads run as routines of `host`, which must end them before the tier is destroyed.
    /// `relDir` lies under `Utils::GetDataPath`.
    DiskCacher(Component& host, const QString& relDir);
    ~DiskCacher();

    /// An index that is unusable counts as empty.
    void LoadCacheInfo();
    void SaveCacheInfo();

    /// Bytes of all bodies.
    [[nodiscard]] qint64 GetTotalCacheSize() const;
    [[nodiscard]] QString GetFilename(const QString& key) const { return _cacheDir + key; }

    /// There is an entry and its file. Asking counts as a use, here and in `GetInfo` and `Get`.
    bool HasKey(const QString& key);
    DiskCacheInfo::Entry GetInfo(const QString& key);
    std::optional<QByteArray> Get(const QString& key);
    /// There is an entry, and the present second is not past its expiry.
    [[nodiscard]] bool IsInTime(const QString& key) const;

    /// Writes the file if it is missing or `overwrite` is set. A new entry shares `cacheInfo`; a
    /// known one takes its expiry, and those validators that it has, only with `updateInfo`.
    void addCacheFile(const QString& key, const QByteArray& data, CacheInfoPtr cacheInfo,
                      bool overwrite = false, bool updateInfo = false);
    /// Stores an answer from the network; a 304 changes nothing.
    void Cache(const QString& key, const HttpResponse& answer);
    void RemoveKey(const QString& key);

    /// Queues a read that decodes the file as the request's kind. A file that is damaged or does
    /// not decode is deleted, and the read fails. A body stored for the key while it is read is
    /// kept: the read then serves the old body whole, with its old record, or fails.
    TaskPtr Dispatch(RequestPtr request, Task::Progress progress, Task::Done done);
    /// The running reads of `key` end without a word. Queued and later ones are not affected.
    void Stop(const QString& key);
    [[nodiscard]] Tarnstore::TaskLimiter& TaskLimiter() { return _taskLimit; }

    /// Deletes the unpinned entries that expired more than 8 hours before `before`, or `all` of
    /// them. If the tier is then still over its limit, as many as half of its entries follow, least
    /// recently used first. With `checkCacheSize` and without `all`, a tier within its limit is
    /// left alone.
    void Collect(const std::optional<QDateTime>& before = std::nullopt, bool all = false,
                 bool checkCacheSize = true);

    /// Starts reads, and collects and writes the index when it is time to; called once a frame.
    void Update();

private:
    Routine readFile(TaskPtr task, Tarnstore::TaskLimiter::Release release);
    /// `record` is that of the entry when the read began, if there was one.
    [[nodiscard]] TaskResult judge(const TaskPtr& task, std::shared_ptr<Transfer> transfer,
                                   CacheInfoPtr record);
    void discard(const std::vector<DiskCacheInfo::Entry>& entries);
    void deleteStrayFiles() const;

    QString _cacheDir;
    Tarnstore::TaskLimiter _taskLimit;
    Component& _component;
    Timer _timer;
    bool _cacheInfoDirty = false;
    Timer _saveTimer;
    QString _cacheInfoFile;
    DiskCacheInfo _cacheInfo;
    /// The running reads, those of them that are to stop, and those whose key has had a body
    /// stored since they began. By job, not by key: a key that is cancelled and loaded again has
    /// two reads for a moment.
    std::unordered_set<TaskPtr> _loading;
    std::unordered_set<TaskPtr> _stops;
    std::unordered_set<TaskPtr> _outdated;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
