#pragma once

#include "platform/core/Workers.h"

#include <atomic>
#include <memory>
#include <thread>

namespace orbicard {

/// Keeps every thread of the app's worker pool waiting until it is released or destroyed, so that
/// work handed to the pool meanwhile, such as reading a file, is sure to be still under way.
class PoolBlock {
public:
    PoolBlock()
    {
        QThreadPool& pool = Workers::pool();
        const int threads = pool.maxThreadCount();
        for (int i = 0; i < threads; ++i) {
            pool.start([state = m_state] {
                ++state->waiting;
                state->isReleased.wait(false);
            });
        }
        while (m_state->waiting < threads)
            std::this_thread::yield();
    }
    ~PoolBlock() { release(); }
    PoolBlock(const PoolBlock&) = delete;
    PoolBlock& operator=(const PoolBlock&) = delete;

    void release()
    {
        m_state->isReleased = true;
        m_state->isReleased.notify_all();
    }

private:
    struct State {
        std::atomic<int> waiting = 0;
        std::atomic<bool> isReleased = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace orbicard
