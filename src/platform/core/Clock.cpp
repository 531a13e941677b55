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
// The date at which elapsed time began, kept to the nanosecond so that the date is what `setNow`
// was told and `preciseNow` keeps the fraction that `advance` adds.
std::atomic<nanoseconds> manualStartDate;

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
        return std::chrono::floor<milliseconds>(manualStartDate.load() + manualElapsed.load());
    return milliseconds(QDateTime::currentMSecsSinceEpoch());
}

std::chrono::system_clock::time_point Clock::preciseNow()
{
    using Point = std::chrono::system_clock::time_point;
    if (isManual)
        return Point(duration_cast<Point::duration>(manualStartDate.load() + manualElapsed.load()));
    return std::chrono::system_clock::now();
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
    manualStartDate = milliseconds(now.toMSecsSinceEpoch()) - manualElapsed.load();
}

} // namespace orbicard
