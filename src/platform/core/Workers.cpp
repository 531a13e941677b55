/*
 * Queues work on one thread pool, which is created on first use.
 */
#include "platform/core/Workers.h"

namespace orbicard::Workers {

QThreadPool& pool()
{
    static QThreadPool workers;
    return workers;
}

void start(std::function<void()> work)
{
    pool().start(std::move(work));
}

} // namespace orbicard::Workers
