#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace orbicard::Brisma::inline Utility {

/// The seventh decimal of a second, the finest that the date patterns show.
using Ticks = std::chrono::duration<qint64, std::ratio<1, 10'000'000>>;

/// What a calendar and a clock on the wall show, with no time zone attached; so the span between
/// two readings takes no notice of daylight saving.
using ClockReading = std::chrono::local_time<Ticks>;

/// The app's wall clock, in local time.
ClockReading readingNow();

/// The date and time that `dateTime` shows in its own zone. Raises std::out_of_range unless it is
/// valid and in the years 1 to 9999.
ClockReading toReading(const QDateTime& dateTime);

/// The local date and time that show `reading`, to the millisecond.
QDateTime toDateTime(ClockReading reading);

/// Raises std::out_of_range when the sum leaves the years 1 to 9999.
ClockReading addChecked(ClockReading reading, std::chrono::seconds span);

/// Reads a date ("2024-3-9", "2024/3/9", "2024.3.9", "2024年3月9日" or "3/9/2024"), a time
/// ("8:05", "8:05:07.25", "8:05 PM"; today's) or both, and the date of an HTTP header. A time with
/// "Z" or an offset is converted to local time.
std::optional<ClockReading> parseReading(const QString& text);

/// Writes `reading` by a pattern of y (year), M (month), d (day), H and h (hour), m (minute),
/// s (second), f (fraction) and t (AM or PM). Three or four of M or d give English names. Quoted
/// text, a character after a backslash and all other characters are copied.
QString formatReading(ClockReading reading, const QString& pattern);

} // namespace orbicard::Brisma::inline Utility
