#include "util/Utils.h"
#include "util/detail/ClockReading.h"
#include "util/detail/Texts.h"

#include <QLocale>

#include <limits>
#include <utility>

namespace orbicard::Brisma::inline Utility {

namespace {

constexpr auto datePattern = "yyyy-MM-dd";

ClockReading parseOrRaise(const QString& text)
{
    if (const auto reading = parseReading(required(text)))
        return *reading;
    throw FormatError('"' + text.toStdString() + "\" is not a date");
}

template <typename Unit>
int wholeUnitsSince(const QString& time, Unit delay)
{
    const Ticks span = readingNow() - addChecked(parseOrRaise(time), delay);
    return static_cast<int>(std::clamp<qint64>(std::chrono::duration_cast<Unit>(span).count(),
                                               std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

double spanIn(Utils::EnumDateCompare unit, Ticks span)
{
    using enum Utils::EnumDateCompare;
    using namespace std::chrono_literals;
    constexpr double daysInAYear = 365;
    const std::chrono::duration<double> total = span;
    switch (unit) {
    case year:
        return total / 24h / daysInAYear;
    case month:
        return total / 24h / daysInAYear * 12;
    case day:
        return total / 24h;
    case hour:
        return total / 1h;
    case minute:
        return total / 1min;
    case second:
        return total / 1s;
    }
    return 0;
}

} // namespace

QString Utils::GetDate()
{
    return formatReading(readingNow(), datePattern);
}

QString Utils::GetTime()
{
    return formatReading(readingNow(), "HH:mm:ss");
}

QString Utils::GetDateTime(int relativeday)
{
    return formatReading(addChecked(readingNow(), std::chrono::days(relativeday)),
                         "yyyy-MM-dd HH:mm:ss");
}

QString Utils::GetDateTimeF()
{
    return formatReading(readingNow(), "yyyy-MM-dd HH:mm:ss:fffffff");
}

QString Utils::AdDeTime(int times)
{
    return formatReading(addChecked(readingNow(), std::chrono::minutes(times)), "yyyy/M/d H:mm:ss");
}

QString Utils::GetDate(const QString& datetimestr, const QString& replacestr)
{
    const auto reading = parseReading(datetimestr);
    if (!reading)
        return replacestr;
    const QString date = formatReading(*reading, datePattern);
    return date == "1900-01-01" ? replacestr : date;
}

QString Utils::GetStandardDateTime(const QString& fDateTime, const QString& formatStr)
{
    if (fDateTime == "0000-0-0 0:00:00")
        return fDateTime;
    return formatReading(parseOrRaise(fDateTime.isNull() ? "0001-01-01" : fDateTime),
                         required(formatStr));
}

QString Utils::GetStandardDate(const QString& fDate)
{
    return GetStandardDateTime(fDate, datePattern);
}

double Utils::DateDiff(EnumDateCompare howtocompare, const QDateTime& startDate,
                       const QDateTime& endDate, bool IsDeal)
{
    const double span = spanIn(howtocompare, toReading(endDate) - toReading(startDate));
    return IsDeal ? std::max(span, 0.0) : span;
}

int Utils::StrDateDiffSeconds(const QString& Time, int Sec)
{
    return wholeUnitsSince(Time, std::chrono::seconds(Sec));
}

int Utils::StrDateDiffMinutes(const QString& time, int minutes)
{
    return time.isEmpty() ? 1 : wholeUnitsSince(time, std::chrono::minutes(minutes));
}

int Utils::StrDateDiffHours(const QString& time, int hours)
{
    return time.isEmpty() ? 1 : wholeUnitsSince(time, std::chrono::hours(hours));
}

qint64 Utils::ConvertToUnixTimestamp(const QDateTime& date)
{
    return std::chrono::floor<std::chrono::seconds>(toReading(date)).time_since_epoch().count();
}

int Utils::HourToMillisecond(int hour)
{
    const std::chrono::milliseconds span = std::chrono::hours(hour);
    if (!std::in_range<int>(span.count()))
        throw std::overflow_error("So many milliseconds do not fit a 32-bit integer");
    return static_cast<int>(span.count());
}

QStringList Utils::Monthes()
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << QLocale::c().monthName(month);
    return names;
}

} // namespace orbicard::Brisma::inline Utility
