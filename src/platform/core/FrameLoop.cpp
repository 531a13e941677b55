/*
 * Each tick runs one frame, which measures the time since the last one and raises the phases in
 * order. The mailbox and the timers hang on their own phases, and start adds a waker so that
 * letters from other threads can also be delivered between frames.
 */
#include "platform/core/FrameLoop.h"

#include "platform/core/Mailbox.h"
#include "platform/core/Timers.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace orbicard {
namespace {

constexpr auto tickInterval = 16ms;
constexpr Seconds longestFrame{1.0 / 3};

} // namespace

FrameLoop::FrameLoop()
    : m_timers(std::make_unique<Timers>()), m_mailbox(std::make_unique<Mailbox>())
{
    on(Phase::Posted).add([this] { m_mailbox->deliver(); });
    on(Phase::Timers).add([this] { m_timers->fireDue(); });
}

FrameLoop::~FrameLoop()
{
    // Before the ticker goes: a worker may be waking it right now.
    m_mailbox->wakeWith({});
}

void FrameLoop::start()
{
    m_ticker = std::make_unique<QTimer>();
    m_ticker->setTimerType(Qt::PreciseTimer);
    m_ticker->callOnTimeout([this] { step(); });
    m_ticker->start(tickInterval);
    // The waker may run on a worker thread, so it only queues the delivery to the ticker's thread.
    m_mailbox->wakeWith([ticker = m_ticker.get(), this] {
        QMetaObject::invokeMethod(
            ticker, [this] { deliverBetweenFrames(); }, Qt::QueuedConnection);
    });
}

void FrameLoop::deliverBetweenFrames()
{
    // A nested event loop inside a frame must not run the frame's work out of turn.
    if (!m_isInFrame)
        m_mailbox->deliverLetters();
}

void FrameLoop::step()
{
    if (m_isInFrame)
        return;
    const QScopedValueRollback inFrame(m_isInFrame, true);

    const Seconds now = Clock::elapsed();
    // After a 5 s stall only a third of a second counts, which adds about 16 fixed steps instead
    // of 250.
    const Seconds length = std::min(now - m_time, longestFrame);
    m_time = now;
    m_dt = static_cast<float>(length.count());
    ++m_frame;

    for (const Phase phase : {Phase::Input, Phase::Posted, Phase::Timers})
        on(phase).raise();
    // With nothing left over, a 50 ms frame raises two steps and carries 10 ms into the next. The
    // 1us slack lets a sum that rounding left just under 20 ms count as a step.
    for (m_unstepped += length; m_unstepped + 1us >= fixedStep; m_unstepped -= fixedStep)
        on(Phase::FixedStep).raise();
    for (const Phase phase :
         {Phase::Update, Phase::Routines, Phase::Draw, Phase::EndOfFrame, Phase::Destruction})
        on(phase).raise();
}

} // namespace orbicard
