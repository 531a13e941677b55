#pragma once

#include "webcache/ComponentSingleton.h"
#include "webcache/DiskCacher.h"
#include "webcache/HitStatistics.h"
#include "webcache/MemoryCacher.h"
#include "webcache/RequestSet.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// The engine behind `Request::Load`. It joins the requests for one key into a group, answers the
/// group from memory, disk or the network, revalidates stale copies, and fills the tiers.
///
/// Handlers may load, cancel and collect while they are being called. Main thread only.
class WebCacher : public ComponentSingleton<WebCacher> {
public:
    static constexpr auto typeName = "WebCacher";

    WebCacher();
    ~WebCacher() override;

    /// What `Request::Load` and `Request::Cancel` call.
    void Request(RequestPtr request);
    void Stop(RequestPtr request);

    [[nodiscard]] HitStatistics& Statistics() { return _hitStat; }
    [[nodiscard]] Tarnstore::MemoryCacher& MemoryCacher() { return _memoryCacher; }
    [[nodiscard]] Tarnstore::DiskCacher& DiskCacher() { return _diskCacher; }

    /// How many transfers, and how many file reads, run at once.
    [[nodiscard]] int RemoteFileLoadLimitCapcity() const { return _taskLimiter.Capacity(); }
    void setRemoteFileLoadLimitCapcity(int count) { _taskLimiter.setCapacity(count); }
    [[nodiscard]] int LocalFileLoadLimitCapcity() { return _diskCacher.TaskLimiter().Capacity(); }
    void setLocalFileLoadLimitCapcity(int count) { _diskCacher.TaskLimiter().setCapacity(count); }

    [[nodiscard]] int runningTransfers() const { return _taskLimiter.running(); }
    /// Nothing is pending, queued or running, not even a transfer that was given up.
    [[nodiscard]] bool isIdle();

protected:
    void onFrame() override;

private:
    using Group = std::weak_ptr<RequestSet>;
    using TransferPtr = std::shared_ptr<const Transfer>;

    /// What a group is answered with.
    struct Answer {
        ESourceType source;
        CacheInfoPtr record;
        /// The network's answer: the body itself, or the 304 that vouched for `localRead`.
        TransferPtr transfer;
        /// The memory tier's entry.
        RequestDataPtr ready;
        TransferPtr localRead;
    };

    void addWebRequestTask(RequestSet& group);
    void limitWebRequest(const TaskPtr& task, TaskLimiter::Release release);
    void startWebRequest(const RequestSetPtr& group, TaskLimiter::Release release);
    void addValidator(const RequestSet& group, Transfer& transfer);
    [[nodiscard]] CacheInfo::Pin pinCachedCopy(const QString& key);
    Routine webRequest(Group group, std::shared_ptr<Transfer> transfer, CacheInfo::Pin pin,
                       TaskLimiter::Release release);
    void finishWebRequest(const RequestSetPtr& group);

    void dispatchFromMemory(const RequestSetPtr& group, const TransferPtr& notModified);
    void dispatchFormDisk(const RequestSetPtr& group, const TransferPtr& notModified);
    void boardcastData(const RequestSetPtr& group, const Answer& answer);
    void addHit(ESourceType source);
    void abandon(const RequestSet& group);

    HitStatistics _hitStat;
    QHash<QString, RequestSetPtr> _requests;
    Tarnstore::MemoryCacher _memoryCacher;
    Tarnstore::DiskCacher _diskCacher;
    TaskLimiter _taskLimiter;
};

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
