#pragma once

#include "platform/net/curl/ExchangeLoop.h"

#include <mutex>
#include <thread>
#include <vector>

namespace orbicard {

/// The one thread that drives every request that nobody waits for. It sleeps while there is none.
/// Destroying it aborts the jobs that it holds.
class NetworkThread {
public:
    NetworkThread();

    void add(HttpJob job);
    void wake() { m_loop.wake(); }

private:
    void run(const std::stop_token& stop);
    void admitJobs();

    ExchangeLoop m_loop;
    std::mutex m_mutex;
    std::vector<HttpJob> m_waiting;
    std::jthread m_thread;
};

} // namespace orbicard
