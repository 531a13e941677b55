/*
 * Checks the date and time helpers against exact results by setting the fixture's clock to one
 * known moment before a test body runs. Helpers that ask for the current time therefore give
 * constant texts, and parsers that need a default fall back to that same moment. Most cases are
 * pairs of a call and its expected text handed to expectTexts; the rest compare instants, spans
 * and raised exceptions.
 */
#include "support/LoopFixture.h"
#include "util/Cases.h"
#include "util/Rand.h"
#include "util/TypeParse.h"
#include "util/Utils.h"

namespace orbicard::Brisma {
namespace {

class Dates : public LoopFixture {
protected:
    // Members are initialised before the constructor body runs, so now already has its value here
    // although it is declared further down.
    Dates() { clock.setNow(now); }

    // The day before a leap day: two days later is 1 March, not 2 March. The 678 milliseconds show
    // how many fraction digits a helper writes.
    const QDateTime now{QDate(2024, 2, 28), QTime(15, 4, 5, 678)};
};

TEST_F(Dates, NowIsTheAppsLocalTime)
{
    // AdDeTime counts minutes: -600 is ten hours back, from 15:04:05 to 5:04:05, written without
    // leading zeros. RamTime joins date, time and four fraction digits, while GetDateTimeF writes
    // seven.
    expectTexts({
        {Utils::GetDate(), "2024-02-28"},
        {Utils::GetTime(), "15:04:05"},
        {Utils::GetDateTime(), "2024-02-28 15:04:05"},
        {Utils::GetDateTime(2), "2024-03-01 15:04:05"},
        {Utils::GetDateTimeF(), "2024-02-28 15:04:05:6780000"},
        {Utils::AdDeTime(-600), "2024/2/28 5:04:05"},
        {Rand::RamTime(), "202402281504056780"},
    });
    // That many days lie beyond the supported calendar, so the helper must raise and not wrap
    // around.
    EXPECT_THROW(Utils::GetDateTime(INT_MAX), std::out_of_range);
}

TEST_F(Dates, TextsAreReadAndWrittenInOtherPatterns)
{
    // A text with only a time takes its day from the clock, so "8:05 pm" lands on 2024-02-28, and
    // 12 AM is hour 0. In a custom pattern, quoted text and a character after a backslash are
    // copied literally. The all-zero date comes back unchanged, an absent text becomes the first
    // day of year 1, and GetDate answers 1900-1-1 with its replacement text.
    expectTexts({
        {Utils::GetStandardDateTime(" 2024/3/9 8:05 "), "2024-03-09 08:05:00"},
        {Utils::GetStandardDateTime("3/9/2024 12:05:07 AM"), "2024-03-09 00:05:07"},
        {Utils::GetStandardDateTime("8:05 pm"), "2024-02-28 20:05:00"},
        {Utils::GetStandardDateTime("1969-12-31T23:59:59.25", "yy MMM d, dddd h tt fff 'day' \\y"),
         "69 Dec 31, Wednesday 11 PM 250 day y"},
        {Utils::GetStandardDateTime("0000-0-0 0:00:00"), "0000-0-0 0:00:00"},
        {Utils::GetStandardDateTime(absent), "0001-01-01 00:00:00"},
        {Utils::GetStandardDate("2024年3月9日"), "2024-03-09"},
        {Utils::GetDate("2024.3.9 8:05", "-"), "2024-03-09"},
        {Utils::GetDate("1900-1-1", "-"), "-"},
        {Utils::GetDate(absent, "-"), "-"},
    });
    // These fail for different reasons: no text, no date, 29 February outside a leap year, an hour
    // past midnight's 24:00, year 0, and a lone number.
    for (const QString text : {"", "soon", "2023-02-29", "2024-03-09 24:30", "0000-01-01", "12"})
        EXPECT_THROW(Utils::GetStandardDate(text), FormatError) << text.toStdString();
}

TEST_F(Dates, ZonedTextsKeepTheirInstant)
{
    // 00:05 UTC is 08:05 at +08:00, and 20:35 on the previous day at -03:30. QDateTime compares
    // instants, so the zone in which a result is expressed does not matter.
    const QDateTime instant(QDate(2024, 3, 9), QTime(0, 5), Qt::UTC);
    for (const char* text : {"2024-03-09T00:05Z", "2024-03-09 08:05:00 +08:00",
                             "2024-03-08T20:35-0330", "Sat, 09 Mar 2024 00:05:00 GMT"})
        EXPECT_EQ(TypeParse::StrToDateTime(text), instant) << text;
    EXPECT_EQ(TypeParse::StrToDateTime(instant), instant);
    // An unreadable text falls back to the current time unless the caller supplies its own
    // default.
    EXPECT_EQ(TypeParse::StrToDateTime("soon"), now);
    EXPECT_EQ(TypeParse::StrToDateTime("", instant), instant);
}

TEST_F(Dates, SpansAreCountedInTheChosenUnit)
{
    using enum Utils::EnumDateCompare;
    // 365 days from 28 February 2024 end on 27 February 2025, one day short of a full calendar
    // year, yet the year unit must give 1 and the month unit 12. The last row passes the enum's
    // zero value, which must count nothing.
    const std::pair<Utils::EnumDateCompare, double> cases[] = {
        {year, 1},         {month, 12},          {day, 365}, {hour, 8760},
        {minute, 525'600}, {second, 31'536'000}, {{}, 0}};
    for (const auto& [unit, expected] : cases) {
        EXPECT_DOUBLE_EQ(Utils::DateDiff(unit, now, now.addDays(365), true), expected);
        EXPECT_DOUBLE_EQ(Utils::DateDiff(unit, now.addDays(365), now, false), -expected);
        // With the last argument true, a span that runs backwards becomes 0; with false it keeps
        // its minus sign.
        EXPECT_EQ(Utils::DateDiff(unit, now.addDays(365), now, true), 0);
    }
}

TEST_F(Dates, TimeSinceIsTruncatedAndClamped)
{
    // The number is added to the given time first: 15:04:00 plus 2 s is 3.678 s ago, which gives
    // 3. Plus 8 s it lies 2.322 s ahead, and cutting towards zero gives -2, not -3.
    EXPECT_EQ(Utils::StrDateDiffSeconds("2024-02-28 15:04:00", 2), 3);
    EXPECT_EQ(Utils::StrDateDiffSeconds("2024-02-28 15:04:00", 8), -2);
    // About two thousand years in seconds exceed an int, so the result stops at the limit on
    // either side.
    EXPECT_EQ(Utils::StrDateDiffSeconds("0001-01-01", 0), INT_MAX);
    EXPECT_EQ(Utils::StrDateDiffSeconds("9999-01-01", 0), INT_MIN);
    EXPECT_EQ(Utils::StrDateDiffMinutes("2024-02-28 14:00", 10), 54);
    EXPECT_EQ(Utils::StrDateDiffHours("2024-02-27", 1), 38);
    // Empty and absent texts differ: the first gives 1, the second raises.
    EXPECT_EQ(Utils::StrDateDiffMinutes("", 10), 1);
    EXPECT_THROW(Utils::StrDateDiffSeconds(absent, 0), std::invalid_argument);
}

TEST_F(Dates, SmallConversions)
{
    // Midnight at +01:00 is 23:00 UTC, or 82,800 seconds, but 86,400 is expected: the clock
    // reading counts and the offset is ignored.
    EXPECT_EQ(
        Utils::ConvertToUnixTimestamp({QDate(1970, 1, 2), QTime(0, 0), Qt::OffsetFromUTC, 3600}),
        86'400);
    // Half a second before 1970 rounds down to -1, unlike the spans above, which cut towards zero.
    EXPECT_EQ(Utils::ConvertToUnixTimestamp({QDate(1969, 12, 31), QTime(23, 59, 59, 500)}), -1);
    // 596 hours are the last that fit: 597 times 3,600,000 is 2,149,200,000, above INT_MAX.
    EXPECT_EQ(Utils::HourToMillisecond(596), 2'145'600'000);
    EXPECT_THROW(Utils::HourToMillisecond(597), std::overflow_error);
    // mid(10) runs to the end of the list, so this also proves that nothing follows December.
    EXPECT_EQ(Utils::Monthes().mid(10), QStringList({"November", "December"}));
}

} // namespace
} // namespace orbicard::Brisma
