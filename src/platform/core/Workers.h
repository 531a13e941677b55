#pragma once

#include <QFuture>
#include <QThreadPool>

#include <functional>

namespace orbicard::Workers {

/// The threads for the app's own long work: reading bundles and sounds, decoding pictures and
/// video frames, loading card targets, recognition requests. Qt splits some of its own work, such
/// as converting a large picture while drawing, across its global pool and waits for it there; on
/// a pool of their own, long jobs never hold that up.
[[nodiscard]] QThreadPool& pool();

/// Runs `work` on the pool.
void start(std::function<void()> work);

/// Runs `work` on the pool; the future carries its result or its exception.
template <class Work>
[[nodiscard]] auto run(Work work)
{
    return QtFuture::makeReadyFuture().then(&pool(), std::move(work));
}

} // namespace orbicard::Workers
