/*
 * Stores each valid frame on the sink's own thread, where it replaces one not yet taken, and hands
 * it over under the same mutex when `take` is called.
 */
#include "platform/media/FrameSink.h"

#include <utility>

namespace orbicard {

FrameSink::FrameSink(std::function<void()> onFrame) : m_onFrame(std::move(onFrame))
{
    QObject::connect(&m_input, &QVideoSink::videoFrameChanged, &m_input,
                     [this](const QVideoFrame& frame) { receive(frame); });
    m_input.moveToThread(&m_thread);
    m_thread.start();
}

FrameSink::~FrameSink()
{
    // Waits out a running `receive` before the members it uses are destroyed.
    m_thread.quit();
    m_thread.wait();
}

void FrameSink::receive(const QVideoFrame& frame)
{
    if (!frame.isValid())
        return;
    {
        const std::scoped_lock lock(m_mutex);
        m_newest = frame;
        m_hasReceivedAny = true;
    }
    // Called after the lock is released: the mutex is not recursive, so an `onFrame` that calls
    // `take` would otherwise deadlock.
    if (m_onFrame)
        m_onFrame();
}

QVideoFrame FrameSink::take()
{
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_newest, {});
}

bool FrameSink::hasReceivedAny() const
{
    const std::scoped_lock lock(m_mutex);
    return m_hasReceivedAny;
}

} // namespace orbicard
