/*
 * Runs the frame loop by hand: `step`, `advance` and `runUntil` all go through `jump`, which
 * handles Qt's events, moves the manual clock and then runs one frame.
 */
#include "support/LoopFixture.h"

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <cmath>
#include <thread>

namespace orbicard {

LoopFixture::LoopFixture()
{
    Log::setEcho(qEnvironmentVariableIsSet("ORBICARD_TEST_LOG"));
    Log::clear();
}

LoopFixture::~LoopFixture()
{
    ProcessState::resetAll();
}

void LoopFixture::step(int count)
{
    for (int i = 0; i < count; ++i)
        jump(frameLength);
}

void LoopFixture::advance(Seconds time)
{
    // Rounded, as a quotient just under 24 for 0.4 s would otherwise lose a frame.
    step(static_cast<int>(std::lround(time / frameLength)));
}

void LoopFixture::jump(Seconds time)
{
    QCoreApplication::processEvents();
    // Outside a running event loop `processEvents` leaves `deleteLater` objects alive, so they are
    // deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clock.advance(time);
    loop.step();
}

bool LoopFixture::runUntil(const std::function<bool()>& condition, Seconds timePerFrame)
{
    // Measured in real time, as the manual clock may stand still.
    const QDeadlineTimer patience(60s);
    while (!condition()) {
        if (patience.hasExpired())
            return false;
        jump(timePerFrame);
        std::this_thread::sleep_for(1ms); // Leaves the processor to whoever is being waited for.
    }
    return true;
}

QStringList LoopFixture::logged()
{
    QStringList texts;
    for (const Log::Line& line : Log::recent())
        texts << line.text;
    return texts;
}

} // namespace orbicard
