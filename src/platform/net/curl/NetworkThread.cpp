/*
 * Passes jobs from any thread to one worker, which alone adds them to its loop. `add` queues a job
 * under the mutex and then wakes the loop; the worker swaps the queue out, advances its exchanges
 * and sleeps until the next wake or time limit.
 */
#include "platform/net/curl/NetworkThread.h"

#include <utility>

namespace orbicard {

NetworkThread::NetworkThread() : m_thread([this](const std::stop_token& stop) { run(stop); }) {}

void NetworkThread::add(HttpJob job)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_waiting.push_back(std::move(job));
    }
    wake();
}

void NetworkThread::run(const std::stop_token& stop)
{
    const std::stop_callback wakeOnStop(stop, [this] { wake(); });
    while (!stop.stop_requested()) {
        admitJobs();
        m_loop.advance();
        m_loop.wait();
    }
    // Takes in jobs queued since the last round, so that `abortAll` ends them too and their
    // `onDone` still runs.
    admitJobs();
    m_loop.abortAll();
}

void NetworkThread::admitJobs()
{
    std::unique_lock lock(m_mutex);
    std::vector<HttpJob> jobs = std::exchange(m_waiting, {});
    // Unlocked before the jobs are launched, because one may finish at once and its `onDone` may
    // call `add`.
    lock.unlock();
    for (HttpJob& job : jobs)
        m_loop.add(std::move(job));
}

} // namespace orbicard
