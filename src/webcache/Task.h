#pragma once

#include "webcache/Request.h"

#include <functional>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// The outcome of reading a body from disk.
struct TaskResult {
    bool Success = false;
    QByteArray RawData;
    /// The finished file transfer.
    std::shared_ptr<const Transfer> Tag;
    CacheInfoPtr CacheInfo = std::make_shared<Tarnstore::CacheInfo>();
};

using RequestDataConvertHanlder = std::function<ResultObject(const Transfer&)>;

/// One job of a `TaskLimiter`.
struct Task {
    using Progress = Callback<Request&, float>;
    using Done = Callback<Request&, const TaskResult&>;

    void OnProgress(Request& source, float progress) const { _progress(source, progress); }
    void OnDone(Request& source, const TaskResult& result) const { _done(source, result); }

    RequestPtr Source;
    /// For whoever pushes or runs the job; the cache uses neither.
    std::any Tag;
    RequestDataConvertHanlder DataConvertHandler;
    Progress _progress;
    Done _done;

    /// The key that the job is for. Its source may be cancelled and loaded with another meanwhile.
    QString key;
    /// Nobody waits for it any more: if it has not started, it is dropped without taking a slot.
    bool isWithdrawn = false;
};

using TaskPtr = std::shared_ptr<Task>;

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
