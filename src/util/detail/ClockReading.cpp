#include "util/detail/ClockReading.h"

#include "platform/core/Clock.h"
#include "util/detail/Texts.h"

#include <QLocale>
#include <QRegularExpression>

#include <stdexcept>

namespace orbicard::Brisma::inline Utility {

namespace {

using namespace std::chrono;

constexpr int fractionDigits = 7;
constexpr local_days firstDay{year(1) / January / 1};
constexpr local_days dayPastTheLast{year(10000) / January / 1};

template <typename Duration>
void requireInCalendar(local_time<Duration> reading)
{
    if (reading < firstDay || reading >= dayPastTheLast)
        throw std::out_of_range("A date lies outside the years 1 to 9999");
}

/// UTC has no gaps or repeated hours, so it can stand in for "no zone".
QDateTime zoneless(ClockReading reading)
{
    return QDateTime::fromMSecsSinceEpoch(floor<milliseconds>(reading).time_since_epoch().count(),
                                          Qt::UTC);
}

QDate parseDate(const QRegularExpressionMatch& match)
{
    if (match.captured("year").isEmpty())
        return zoneless(readingNow()).date();
    return {match.captured("year").toInt(), match.captured("month").toInt(),
            match.captured("day").toInt()};
}

QTime parseTime(const QRegularExpressionMatch& match)
{
    int hour = match.captured("hour").toInt();
    if (const QString half = match.captured("half"); !half.isEmpty() && hour <= 12)
        hour = hour % 12 + (half.toUpper() == "P" ? 12 : 0);
    return {hour, match.captured("minute").toInt(), match.captured("second").toInt()};
}

int parseOffsetSeconds(const QRegularExpressionMatch& match)
{
    const seconds offset =
        hours(match.captured("zoneHour").toInt()) + minutes(match.captured("zoneMinute").toInt());
    return static_cast<int>(match.captured("zone").startsWith(u'-') ? -offset.count()
                                                                    : offset.count());
}

QString padded(qint64 number, qsizetype width)
{
    return QString::number(number).rightJustified(width, u'0');
}

/// What a run of `count` equal pattern letters stands for.
QString formatField(ClockReading reading, QChar letter, qsizetype count)
{
    const QDateTime shown = zoneless(reading);
    const QDate date = shown.date();
    const QTime time = shown.time();
    const auto nameLength = count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    const qsizetype width = std::min<qsizetype>(count, 2);
    switch (letter.unicode()) {
    case u'y':
        return padded(count <= 2 ? date.year() % 100 : date.year(), count);
    case u'M':
        return count <= 2 ? padded(date.month(), width)
                          : QLocale::c().monthName(date.month(), nameLength);
    case u'd':
        return count <= 2 ? padded(date.day(), width)
                          : QLocale::c().dayName(date.dayOfWeek(), nameLength);
    case u'H':
        return padded(time.hour(), width);
    case u'h':
        return padded((time.hour() + 11) % 12 + 1, width);
    case u'm':
        return padded(time.minute(), width);
    case u's':
        return padded(time.second(), width);
    case u'f':
        return padded((reading - floor<seconds>(reading)).count(), fractionDigits)
            .leftJustified(count, u'0', true);
    case u't':
        return QString(time.hour() < 12 ? "AM" : "PM").first(width);
    default:
        return QString(count, letter);
    }
}

} // namespace

ClockReading readingNow()
{
    return toReading(Clock::now().toLocalTime());
}

ClockReading toReading(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        throw std::out_of_range("A date is not valid");
    const QDateTime shown(dateTime.date(), dateTime.time(), Qt::UTC);
    const local_time<milliseconds> reading{milliseconds(shown.toMSecsSinceEpoch())};
    requireInCalendar(reading);
    return reading;
}

QDateTime toDateTime(ClockReading reading)
{
    const QDateTime shown = zoneless(reading);
    // By way of the instant, so that an hour which daylight saving skips still gives a valid time.
    return QDateTime::fromMSecsSinceEpoch(
        QDateTime(shown.date(), shown.time()).toMSecsSinceEpoch());
}

ClockReading addChecked(ClockReading reading, seconds span)
{
    requireInCalendar(floor<seconds>(reading) + span);
    return reading + span;
}

std::optional<ClockReading> parseReading(const QString& text)
{
    static const QRegularExpression form(
        R"((?xi) ^ (?=\d)
        (?: (?<year>\d{4}) [-/.年] (?<month>\d\d?) [-/.月] (?<day>\d\d?) 日? (?: T | \s++ | $ ) )?
        (?: (?<hour>\d\d?) : (?<minute>\d\d?) (?: : (?<second>\d\d?) (?: [.:] (?<fraction>\d++) )? )?
            (?: \s*+ (?<half>[AP])M )?
            (?: \s*+ (?<zone> Z | [-+] (?<zoneHour>0\d|1[0-4]) :? (?<zoneMinute>[0-5]\d) ) )? )? $)");
    static const QRegularExpression yearLast(R"(^(\d\d?/\d\d?)/(\d{4})\b)");

    const QString trimmed = text.trimmed().replace(yearLast, R"(\2/\1)");
    const QRegularExpressionMatch match = form.match(trimmed);
    QDateTime parsed;
    Ticks fraction{};
    bool zoned = true;
    if (match.hasMatch()) {
        const QTime time = parseTime(match);
        if (!time.isValid())
            return std::nullopt;
        parsed = QDateTime(parseDate(match), time, Qt::OffsetFromUTC, parseOffsetSeconds(match));
        fraction =
            Ticks(match.captured("fraction").leftJustified(fractionDigits, u'0', true).toInt());
        zoned = !match.captured("zone").isEmpty();
    } else if (trimmed.endsWith(" GMT")) {
        parsed = QDateTime::fromString(trimmed.chopped(3) + "+0000", Qt::RFC2822Date);
    }

    if (zoned)
        parsed = parsed.toLocalTime();
    if (!parsed.isValid() || parsed.date().year() < 1 || parsed.date().year() > 9999)
        return std::nullopt;
    return toReading(parsed) + fraction;
}

QString formatReading(ClockReading reading, const QString& pattern)
{
    QString text;
    for (qsizetype at = 0; at < pattern.size();) {
        const QChar letter = pattern[at];
        qsizetype end = at + 1;
        if (letter == u'\\') {
            text += pattern.mid(end++, 1);
        } else if (letter == u'\'' || letter == u'"') {
            for (; end < pattern.size() && pattern[end] != letter; ++end)
                text += pattern[end];
            ++end;
        } else {
            while (end < pattern.size() && pattern[end] == letter)
                ++end;
            text += formatField(reading, letter, end - at);
        }
        at = end;
    }
    return present(text);
}

} // namespace orbicard::Brisma::inline Utility
