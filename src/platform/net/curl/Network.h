#pragma once

#include "platform/net/curl/HttpJob.h"

#include <memory>
#include <mutex>
#include <vector>

namespace orbicard {

class ExchangeLoop;
class NetworkThread;

/// The process-wide state of the HTTP layer: its thread, its kept connections and its settings.
/// Safe from any thread.
class Network {
public:
    static Network& instance();

    /// Runs the job on the network thread.
    void start(HttpJob job);
    /// Runs the job on the calling thread, to its end.
    void run(HttpJob job);
    /// Makes the network thread look at its jobs' cancellations now.
    void wake();

    void setCaFile(const QString& path);
    void shutDown();
    void reset();

private:
    Network();

    std::mutex m_mutex;
    QString m_caFile;
    bool m_isShutDown = false;
    /// Grows with every shutdown, which is how a blocking call on another thread learns of one.
    std::atomic<int> m_shutDownCount = 0;
    std::unique_ptr<NetworkThread> m_thread;
    /// libcurl cannot share a connection between threads, so each blocking call borrows a loop.
    std::vector<std::unique_ptr<ExchangeLoop>> m_spareLoops;
};

} // namespace orbicard
