#pragma once

#include "webcache/Task.h"

#include <deque>

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {

/// The requests that wait for one key, and the work under way for them.
///
/// The web cacher's table owns it. Jobs and transfers hold it weakly, so work that was given up
/// can never answer a later group of the same key.
struct RequestSet {
    explicit RequestSet(const RequestPtr& first)
        : Requests{first},
          starter(first),
          key(first->Key()),
          url(first->FullUrl()),
          timeout(first->Timeout()),
          usesMemory(first->MemoryCache()),
          usesDisk(first->DiskCache())
    {
    }

    /// The latest network transfer, if there was one.
    std::shared_ptr<Transfer> WebRequest;
    /// The members that have not been answered, in the order in which they joined.
    std::deque<RequestPtr> Requests;

    /// The first request's kind decodes for all, even after it has left. What its `Load` set is
    /// copied, because it may be loaded again with other values.
    RequestPtr starter;
    QString key;
    QString url;
    std::chrono::seconds timeout;
    bool usesMemory;
    bool usesDisk;

    /// The latest job, in either gate.
    std::weak_ptr<Task> job;
    bool isBeingAnswered = false;
    /// These two keep a file that cannot be deleted, or a server that always says 304, from
    /// sending the group round in circles.
    bool hasBadDiskCopy = false;
    bool wasRefetched = false;
};

using RequestSetPtr = std::shared_ptr<RequestSet>;

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
