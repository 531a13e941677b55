/*
 * Answers loads by joining requests with the same key into one group and serving that group from
 * memory, disk or the network. A group stays in _requests until boardcastData has called back its
 * members, or until the last one leaves. Transfers and disk reads hold it only weakly, so a late
 * result for an abandoned group is dropped. A 304 leads back to a cached copy, and a failed disk
 * read leads on to the network. The limiters decide when queued work starts, and onFrame drives
 * them.
 */
#include "webcache/WebCacher.h"

#include "platform/core/Log.h"
#include "webcache/CacherSettings.h"
#include "webcache/Transfer.h"
#include "webcache/Utils.h"

namespace orbicard::inline Plover::inline Tools::inline Tarnstore {
namespace {

// Does nothing once the group is gone, so late progress of an abandoned load reaches nobody.
void reportProgress(const std::weak_ptr<RequestSet>& pending, float progress)
{
    // By index, and each member held: a handler may add and remove members.
    const RequestSetPtr group = pending.lock();
    for (std::size_t i = 0; group && i < group->Requests.size(); ++i)
        RequestPtr(group->Requests[i])->OnProgress(progress);
}

// Links both ways: the key leads limitWebRequest from the job to its group, and the group's link
// lets abandon withdraw the job.
void assignJob(RequestSet& group, const TaskPtr& job)
{
    job->key = group.key;
    group.job = job;
}

/// False when the record has no validator.
bool askIfChanged(Transfer& transfer, const CacheInfo& record)
{
    // The ETag is preferred, and the date is sent only when there is no ETag.
    if (!record.etag.isEmpty())
        transfer.request.headers.set("If-None-Match", record.etag);
    else if (!record.lastmodified.isEmpty())
        transfer.request.headers.set("If-Modified-Since", record.lastmodified);
    else
        return false;
    return true;
}

/// The tiers can hold different versions, and a 304 vouches only for the one that was asked about.
bool isOtherVersion(const RequestData& inMemory, const Transfer& transfer)
{
    const CacheInfo& record = *inMemory.CacheInfo;
    // With no validator there is nothing to compare. What counts then is whether boardcastData has
    // since delivered a newer body without storing it in memory.
    if (record.etag.isEmpty() && record.lastmodified.isEmpty())
        return inMemory.wasBypassed;

    // Only two known, unequal values prove a difference. If memory holds ETag v1 and the disk's v2
    // was sent, the 304 speaks for v2 and the memory entry is passed over.
    const auto differs = [&](const QString& own, const QString& header) {
        const QString sent = transfer.request.headers.value(header);
        return !own.isEmpty() && !sent.isEmpty() && own != sent;
    };
    return differs(record.etag, "If-None-Match") ||
           differs(record.lastmodified, "If-Modified-Since");
}

} // namespace

WebCacher::WebCacher()
    : _diskCacher(*this, "caches"), _taskLimiter(std::bind_front(&WebCacher::limitWebRequest, this))
{
}

WebCacher::~WebCacher()
{
    // The routines call back into this object, so they must end before its members are destroyed.
    stopRoutines();
    // Requests can outlive the scene, and must be able to load again in the next one.
    for (const RequestSetPtr& group : std::as_const(_requests)) {
        for (const RequestPtr& member : group->Requests)
            member->_loading = false;
    }
}

void WebCacher::onFrame()
{
    _memoryCacher.Update();
    _diskCacher.Update();
    _taskLimiter.Update();
}

bool WebCacher::isIdle()
{
    // An abandoned group leaves _requests at once while its transfer may still hold a slot, so an
    // empty map alone does not mean idle.
    return _requests.isEmpty() && _taskLimiter.isIdle() && _diskCacher.TaskLimiter().isIdle();
}

// Joining and leaving

void WebCacher::Request(RequestPtr request)
{
    // Counted before any check, so invalid addresses and requests that join a group are part of
    // the total.
    _hitStat.AddTotal();
    // An invalid address never enters a group: its callback runs before this method returns.
    if (!Utils::CheckUrl(request->FullUrl())) {
        request->OnProgress(1);
        request->setResponseRaw(std::nullopt);
        request->Data = nullptr;
        request->setSourceType(ESourceType::None);
        request->OnCallback(false, 0, Request::ERR_INVALID_URL);
        return;
    }
    // A joining request starts no work of its own; the load runs with the method, body and headers
    // of the group's starter. Joining also works while the group is being answered, because
    // boardcastData loops until no member is left.
    if (const RequestSetPtr pending = _requests.value(request->Key())) {
        pending->Requests.push_back(std::move(request));
        return;
    }

    const auto group = std::make_shared<RequestSet>(request);
    const QString& key = group->key;
    // Must come before the dispatch: an answer from memory is delivered at once, and boardcastData
    // ends by removing this key.
    _requests.insert(key, group);
    // Only fresh copies are used directly. A stale one goes to the network, where addValidator
    // asks whether it still holds.
    if (group->usesMemory && _memoryCacher.IsInTime(key))
        dispatchFromMemory(group, nullptr);
    else if (group->usesDisk && _diskCacher.HasKey(key) && _diskCacher.IsInTime(key))
        dispatchFormDisk(group, nullptr);
    else
        addWebRequestTask(*group);
}

void WebCacher::Stop(RequestPtr request)
{
    const RequestSetPtr group = _requests.value(request->Key());
    // A request that has already been taken out for its answer is no longer found here, and gets
    // no second callback.
    if (!group || std::erase(group->Requests, request) == 0)
        return;
    // While the group is being answered, boardcastData removes it itself, even if the last member
    // leaves from inside a handler.
    if (group->Requests.empty() && !group->isBeingAnswered)
        abandon(*group);

    // A request that already has data is let go silently; the others hear of the cancellation
    // through their callback.
    if (request->Data)
        request->_loading = false;
    else
        request->OnCallback(false, 0, Request::ERR_CANCELED);
}

void WebCacher::abandon(const RequestSet& group)
{
    // Covers a job that is still queued, which must not start for a group that no longer exists.
    if (const TaskPtr job = group.job.lock())
        job->isWithdrawn = true;
    if (group.WebRequest && !group.WebRequest->isDone()) {
        group.WebRequest->abort();
        if (CacherSettings::ShowDebugInfo)
            Log::info("cancel origin request:" + group.url);
    } else {
        _diskCacher.Stop(group.key);
    }
    // The reference stays valid past this removal because Stop holds a shared pointer to the
    // group.
    _requests.remove(group.key);
}

// The network

void WebCacher::addWebRequestTask(RequestSet& group)
{
    assignJob(group, _taskLimiter.Push(group.starter));
}

void WebCacher::limitWebRequest(const TaskPtr& task, TaskLimiter::Release release)
{
    // The group is there: had it been abandoned, its job would have been withdrawn.
    startWebRequest(_requests.value(task->key), std::move(release));
}

void WebCacher::startWebRequest(const RequestSetPtr& group, TaskLimiter::Release release)
{
    const Tarnstore::Request& starter = *group->starter;
    const std::shared_ptr<Transfer> transfer = starter.CreateWebRequest(group->url);
    transfer->request.method = starter.Method();
    transfer->request.body = starter.Body();
    for (const auto& [name, value] : starter.Header())
        transfer->request.headers.set(name, value.toString());
    addValidator(*group, *transfer);
    // Kept in the group so that abandon can abort it and finishWebRequest can read it. A second
    // fetch replaces the first transfer here.
    group->WebRequest = transfer;

    if (CacherSettings::ShowDebugInfo)
        Log::info("load from url:" + group->url);
    transfer->send(group->timeout);
    // The routine receives the group as a weak pointer, and owns the pin and the limiter's slot
    // until the transfer has ended.
    startRoutine(webRequest(group, transfer, pinCachedCopy(group->key), std::move(release)));
}

void WebCacher::addValidator(const RequestSet& group, Transfer& transfer)
{
    // Memory is asked about first; the disk's validator serves only when the memory entry is
    // absent or has none.
    const RequestDataPtr inMemory = group.usesMemory ? _memoryCacher.Get(group.key) : nullptr;
    if (inMemory && askIfChanged(transfer, *inMemory->CacheInfo))
        return;
    // A copy that failed to read must not be asked about, since a 304 would then vouch for a body
    // that cannot be delivered.
    if (group.usesDisk && !group.hasBadDiskCopy) {
        if (const auto onDisk = _diskCacher.GetInfo(group.key))
            askIfChanged(transfer, *onDisk->cacheinfo);
    }
}

// Pins the memory entry's record if there is one, else the disk's; null when neither tier knows
// the key.
CacheInfo::Pin WebCacher::pinCachedCopy(const QString& key)
{
    if (const RequestDataPtr inMemory = _memoryCacher.Get(key))
        return inMemory->CacheInfo->pin();
    const auto onDisk = _diskCacher.GetInfo(key);
    return onDisk ? onDisk->cacheinfo->pin() : nullptr;
}

Routine WebCacher::webRequest(Group group, std::shared_ptr<Transfer> transfer, CacheInfo::Pin pin,
                              TaskLimiter::Release release)
{
    // The body runs before the test, so at least one progress report and one frame pass even if
    // the transfer is done already.
    do {
        reportProgress(group, transfer->progress());
        co_await nextFrame();
    } while (!transfer->isDone());

    // If the group was abandoned, only the pin and the slot remain to be given back.
    if (const RequestSetPtr pending = group.lock())
        finishWebRequest(pending);
    // Released only now because finishWebRequest may have needed the pinned copy to answer a 304.
    pin.reset();
    release();
}

void WebCacher::finishWebRequest(const RequestSetPtr& group)
{
    const std::shared_ptr<Transfer> transfer = group->WebRequest;
    const HttpResponse& response = transfer->response();
    // A 304 brings no body, so a copy is sought in memory, then on disk, before the address is
    // fetched again.
    if (response.status == HttpStatus::NotModified && !response.failed()) {
        const RequestDataPtr inMemory = _memoryCacher.Get(group->key);
        if (inMemory && !isOtherVersion(*inMemory, *transfer))
            return dispatchFromMemory(group, transfer);
        if (!group->hasBadDiskCopy && _diskCacher.HasKey(group->key))
            return dispatchFormDisk(group, transfer);
        // Allows one more fetch per group: the first time the exchange yields false and queues it,
        // the second time it yields true and the load is rejected below. Without the flag, a
        // server that keeps sending 304 would cause an endless loop.
        if (!std::exchange(group->wasRefetched, true))
            return addWebRequestTask(*group);
        // Without this, status 304 would count as a success with an empty body, because CheckError
        // accepts 300 to 399.
        transfer->reject("Not modified, but there is no cached copy.");
    }
    boardcastData(group, {.source = ESourceType::Origin,
                          .record = Utils::GetCacheInfo(response),
                          .transfer = transfer});
}

// Answering

void WebCacher::dispatchFromMemory(const RequestSetPtr& group, const TransferPtr& notModified)
{
    const RequestDataPtr entry = _memoryCacher.Get(group->key);
    // The entry can be gone by now; the group then stays pending and turns to the network.
    if (!entry)
        return addWebRequestTask(*group);
    // The headers of the 304 supply the entry's new record, while its data stays as it is.
    if (notModified)
        entry->CacheInfo = Utils::GetCacheInfo(notModified->response());
    boardcastData(group,
                  {.source = ESourceType::Memory, .record = entry->CacheInfo, .ready = entry});
}

void WebCacher::dispatchFormDisk(const RequestSetPtr& group, const TransferPtr& notModified)
{
    const Group pending = group;
    const auto progress = [pending](Tarnstore::Request&, float share) {
        reportProgress(pending, share);
    };
    const auto done = [this, pending, notModified](Tarnstore::Request&, const TaskResult& read) {
        const RequestSetPtr waiting = pending.lock();
        if (!waiting)
            return;
        if (!read.Success) {
            // Makes addValidator and finishWebRequest pass over the disk from now on, so the group
            // cannot bounce between a broken file and a 304.
            waiting->hasBadDiskCopy = true;
            return addWebRequestTask(*waiting);
        }
        boardcastData(waiting, {.source = ESourceType::Disk,
                                .record = read.CacheInfo,
                                .transfer = notModified,
                                .localRead = read.Tag});
    };
    assignJob(*group, _diskCacher.Dispatch(group->starter, progress, done));
}

void WebCacher::boardcastData(const RequestSetPtr& group, const Answer& answer)
{
    // The body and error text come from the file read if there was one, the status from the
    // network if it was asked. A disk copy confirmed by a 304 thus reports the file's body with
    // status 304; a plain memory answer has neither and reports status 0 with no raw body.
    const TransferPtr& carrier = answer.localRead ? answer.localRead : answer.transfer;
    const TransferPtr& reporter = answer.transfer ? answer.transfer : answer.localRead;
    const QString error = carrier ? carrier->errorText() : QString();
    const int status = reporter ? reporter->response().status : 0;
    const auto raw = carrier ? std::optional(carrier->response().body) : std::nullopt;

    RequestDataPtr result = answer.ready;
    if (carrier && !Utils::CheckError(carrier->response())) {
        result = std::make_shared<RequestData>();
        result->CacheInfo = answer.record;
        // The starter decodes the body once, and all members share the one result.
        result->SetData(group->starter->GetData(*carrier), carrier->response().body.size());
    }

    // A handler that collects must not dispose what the members after it are still to receive.
    const CacheInfo::Pin pin = answer.record->pin();
    // One member that wants a tier is enough to fill it, and one that does not obey the server's
    // caching headers is enough to override them for the disk.
    bool wantsMemory = false;
    bool wantsDisk = false;
    bool obeysServer = true;
    group->isBeingAnswered = true;
    // Each member is taken out before its callback, so handlers may cancel others or add new
    // requests, which this same loop then answers.
    for (bool isFirst = true; !group->Requests.empty(); isFirst = false) {
        const RequestPtr member = std::move(group->Requests.front());
        group->Requests.pop_front();
        wantsMemory |= member->MemoryCache();
        wantsDisk |= member->DiskCache();
        obeysServer &= member->DiskCacheAsResponse();

        member->setSourceType(answer.source);
        member->setResponseRaw(raw);
        member->Data = result;
        member->OnCallback(result != nullptr, status, error);
        // The first member of a network load caused the transfer and is no hit. Three members give
        // two hits from the network, but three from memory or disk.
        if (!isFirst || answer.source != ESourceType::Origin)
            addHit(answer.source);
    }
    _requests.remove(group->key);

    if (!result) {
        if (CacherSettings::ShowDebugInfo) {
            Log::error(QString("error:\n\t %1 request \n\t key:%2 \n\t url:%3 \n\t info:%4")
                           .arg(nameOf(answer.source), group->key, group->url, error));
        }
        return;
    }
    // Only a body fresh from the network makes an older memory entry outdated; a disk answer does
    // not mark it.
    const bool isNewBody = answer.source == ESourceType::Origin;
    if (wantsMemory && answer.source != ESourceType::Memory)
        _memoryCacher.Cache(group->key, result);
    else if (const auto older = _memoryCacher.Get(group->key); older && isNewBody)
        older->wasBypassed = true;
    // After a 304 for a disk copy, the 304 itself is handed on. An answer from memory carries no
    // transfer and leaves the disk untouched.
    if (wantsDisk && answer.transfer &&
        (!obeysServer || Utils::mayStore(answer.transfer->response())))
        _diskCacher.Cache(group->key, answer.transfer->response());
}

void WebCacher::addHit(ESourceType source)
{
    _hitStat.AddHit(QStringLiteral("total"));
    _hitStat.AddHit(nameOf(source).toLower());
}

} // namespace orbicard::inline Plover::inline Tools::inline Tarnstore
