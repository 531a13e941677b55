/*
 * Sends each HTTP job either to one shared background thread or through a loop that the calling
 * thread borrows. Both ways read the CA file under the mutex, and both turn a job away after a
 * shutdown by ending it as cancelled. `shutDown` closes the door, drops the spare loops and joins
 * the thread; `reset` does the same and then opens up again.
 */
#include "platform/net/curl/Network.h"

#include "platform/core/ProcessState.h"
#include "platform/net/curl/NetworkThread.h"

#include <curl/curl.h>

#include <cstdlib>

namespace orbicard {
namespace {

constexpr size_t maxSpareLoops = 4;

const ProcessState resetOnRestart([] { Network::instance().reset(); });

void refuse(HttpJob job)
{
    job.isCancelled = [] { return true; };
    // `launch` asks `mustStop` before it sends, so the job ends inside this call, on the caller's
    // thread. Callers release the mutex first, as `onDone` may start another job.
    ExchangeLoop().add(std::move(job));
}

} // namespace

Network& Network::instance()
{
    // Never destroyed: a download thread may still call in while the process exits.
    static Network& network = *new Network;
    return network;
}

Network::Network()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::atexit([] { instance().shutDown(); });
}

void Network::start(HttpJob job)
{
    std::unique_lock lock(m_mutex);
    if (m_isShutDown) {
        lock.unlock();
        return refuse(std::move(job));
    }
    if (!m_thread)
        m_thread = std::make_unique<NetworkThread>();
    job.caFile = m_caFile;
    m_thread->add(std::move(job));
}

void Network::run(HttpJob job)
{
    std::unique_lock lock(m_mutex);
    if (m_isShutDown) {
        lock.unlock();
        return refuse(std::move(job));
    }
    job.caFile = m_caFile;
    // The count is compared instead of `m_isShutDown`, which `reset` clears again: a shutdown and
    // a reset during one `wait` leave the flag false but take the count from 0 to 1.
    const int shutDownsBefore = m_shutDownCount;
    if (m_spareLoops.empty())
        m_spareLoops.push_back(std::make_unique<ExchangeLoop>());
    std::unique_ptr<ExchangeLoop> loop = std::move(m_spareLoops.back());
    m_spareLoops.pop_back();
    lock.unlock();

    loop->add(std::move(job));
    for (loop->advance(); !loop->isIdle(); loop->advance()) {
        if (m_shutDownCount != shutDownsBefore)
            return loop->abortAll();
        loop->wait();
    }

    lock.lock();
    // When five calls end together, the fifth finds four spare loops, and its own is destroyed
    // along with its connections.
    if (m_spareLoops.size() < maxSpareLoops)
        m_spareLoops.push_back(std::move(loop));
}

void Network::wake()
{
    const std::scoped_lock lock(m_mutex);
    if (m_thread)
        m_thread->wake();
}

void Network::setCaFile(const QString& path)
{
    const std::scoped_lock lock(m_mutex);
    m_caFile = path;
}

void Network::shutDown()
{
    std::unique_lock lock(m_mutex);
    m_isShutDown = true;
    ++m_shutDownCount;
    m_spareLoops.clear();
    const std::unique_ptr<NetworkThread> thread = std::move(m_thread);
    // The thread's last completions may call in here, so it is joined without the lock.
    lock.unlock();
}

void Network::reset()
{
    shutDown();
    const std::scoped_lock lock(m_mutex);
    m_isShutDown = false;
    m_caFile.clear();
}

} // namespace orbicard
