#include "platform/core/Clock.h"

#include <QDateTime>

#include <atomic>

namespace orbicard {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

const auto processStart = std::chrono::steady_clock::now();

// Not members of ManualClock: a worker thread may read the time while that clock is destroyed.
std::atomic<bool> isManual = false;
std::atomic<nanoseconds> manualElapsed;
std::atomic<milliseconds> manualStartDate;

} // namespace

Seconds Clock::elapsed()
{
    return isManual ? manualElapsed.load() : std::chrono::steady_clock::now() - processStart;
}

QDateTime Clock::now()
{
    return QDateTime::fromMSecsSinceEpoch(sinceEpoch().count(), Qt::UTC);
}

milliseconds Clock::sinceEpoch()
{
    if (isManual)
        return manualStartDate.load() + duration_cast<milliseconds>(manualElapsed.load());
    return milliseconds(QDateTime::currentMSecsSinceEpoch());
}

ManualClock::ManualClock()
{
    manualElapsed = 0ns;
    setNow(QDateTime::currentDateTimeUtc());
    isManual = true;
}

ManualClock::~ManualClock()
{
    isManual = false;
}

void ManualClock::advance(Seconds time)
{
    manualElapsed = manualElapsed.load() + std::chrono::round<nanoseconds>(time);
}

void ManualClock::setNow(const QDateTime& now)
{
    manualStartDate =
        milliseconds(now.toMSecsSinceEpoch()) - duration_cast<milliseconds>(manualElapsed.load());
}

} // namespace orbicard
