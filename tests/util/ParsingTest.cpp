/*
 * Pins down how text turns into numbers, flags and decimals, which strings the validators accept,
 * and what random digits must look like. Most checks are tables: expectTexts pairs a result with
 * the text it must equal, and expectVerdicts takes a predicate, then the inputs it must accept,
 * then those it must refuse. The value absent often stands beside the empty string, because some
 * functions treat the two differently. Where a default is passed in, it is chosen to differ from a
 * real result, so a row shows whether the text was read or refused.
 */
#include "util/Cases.h"
#include "util/Rand.h"
#include "util/TypeParse.h"
#include "util/Utils.h"
#include "util/Validator.h"

namespace orbicard::Brisma {
namespace {

TEST(Parsing, IntegersRoundToEvenAndFallBackOnTheDefault)
{
    // The loop below passes 99 as the default, so a row expecting 99 holds refused text, while "-"
    // and "1.a" give 0 instead. Halves go to the even neighbour: 4.5 becomes 4 and 5.5 becomes 6.
    const std::pair<QString, int> cases[] = {
        {" 42 ", 42},
        {"-7", -7},
        {"4.5", 4},
        {"5.5", 6},
        {"-2.6", -3},
        {"1.5e2", 150},
        {"-", 0},
        {"1.a", 0},
        {"+1", 99},
        {"1e5", 99},
        {"12345678901", 99},
        {"", 99},
        {absent, 99},
        {"4 2", 99},
        {"1.", 1},
        {"2147483647", INT_MAX},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Utils::StrToInt(text, 99), expected) << text.toStdString();
    // Ten digits beyond the range of int raise, whereas the eleven digits in the table fall back
    // on the default. 2147483648 is INT_MAX + 1, the smallest positive value that must overflow.
    EXPECT_THROW(TypeParse::StrToInt("9999999999"), std::overflow_error);
    EXPECT_THROW(TypeParse::StrToInt("2147483648"), std::overflow_error);
}

TEST(Parsing, ObjectsConvertThroughTheirText)
{
    // Some default formats print this double with an exponent and no decimal point, a shape like
    // 1e5 that the integer parser refuses above.
    EXPECT_EQ(TypeParse::ObjectToInt(2e6), 2'000'000);
    EXPECT_EQ(TypeParse::ObjectToInt(QVariant(12)), 12);
    EXPECT_EQ(TypeParse::ObjectToInt(QVariant(), 5), 5);
    EXPECT_TRUE(TypeParse::StrToBool(true, false));
    expectTexts({{TypeParse::ObjToString(1.5), "1.5"},
                 {TypeParse::ObjToString("", "none"), "none"},
                 {TypeParse::ObjToString(QVariant()), ""}});
}

TEST(Parsing, FlagsAndFloats)
{
    // Running the function with both defaults separates words it knows from fallbacks: "1" gives
    // false here and "0" gives true below, so both merely return the default.
    expectVerdicts([](const QString& text) { return Utils::StrToBool(text, false); }, {"TRUE"},
                   {"1", " true", absent});
    expectVerdicts([](const QString& text) { return Utils::StrToBool(text, true); }, {"0", absent},
                   {"False"});
    EXPECT_EQ(Utils::StrToFloat(" -1.25 ", 9), -1.25F);
    EXPECT_EQ(Utils::StrToFloat("1e5", 9), 9);
    // The shape is accepted but the value does not fit a float, and that gives 0 rather than the
    // default 9.
    EXPECT_EQ(Utils::StrToFloat("1.0e99", 9), 0);
}

TEST(Parsing, DecimalsKeepEveryDigit)
{
    const auto parsed = [](const QString& text) {
        return TypeParse::StrToDecimal(text, 7).toString();
    };
    // A 7 marks refused text. Trailing zeros survive, so " -.050 " comes back as -0.050, and one
    // more zero in the long fraction is enough to have it refused.
    expectTexts({
        {parsed("9007199254740993"), "9007199254740993"}, // No double holds this.
        {parsed("0.10000000000001"), "0.10000000000001"},
        {parsed(" -.050 "), "-0.050"},
        {parsed("+3."), "3"},
        {parsed("0.100000000000001"), "7"},
        {parsed("1e3"), "7"},
        {parsed("-."), "7"},
        {parsed(absent), "7"},
    });
    // Equality goes by value and not by the digits kept: 1.50 equals 15 with one decimal place.
    EXPECT_EQ(TypeParse::StrToDecimal("1.50"), Decimal(15, 1));
    EXPECT_NE(TypeParse::StrToDecimal("150"), Decimal(15));
}

TEST(Parsing, SafeInt32SaturatesByLength)
{
    // Length decides before value does: 1234567890 would fit in an int, yet its ten digits already
    // saturate to INT_MAX.
    EXPECT_EQ(Utils::SafeInt32("-12345678"), -12345678);
    EXPECT_EQ(Utils::SafeInt32(1234567890), INT_MAX);
    EXPECT_EQ(Utils::SafeInt32("-1234567890"), INT_MIN);
    EXPECT_EQ(Utils::SafeInt32("-123456789"), 0);
    EXPECT_EQ(Utils::SafeInt32("x"), 0);
    EXPECT_THROW(Utils::SafeInt32("1.5"), FormatError);
    EXPECT_THROW(Utils::SafeInt32("-"), FormatError);
}

TEST(Validators, Numbers)
{
    // The fullwidth digit in the refused list guards against a digit class that covers all of
    // Unicode.
    expectVerdicts([](const QString& text) { return Validator::IsInteger(text); }, {"007"},
                   {"-1", "", "１", absent});
    EXPECT_TRUE(Validator::IsInteger("-1", false));
    expectVerdicts(Utils::IsNumeric, {"1999999999", "-1999999999", "-", ".5"},
                   {"2000000000", "-123456789", "10000000000", "1.2.3", "", absent});
    expectVerdicts(Validator::IsDouble, {"1", "1.5", "1.x"}, {"-1", ".5", absent});
    // Empty text passes this check and the next, so a caller that needs at least one digit has to
    // test for that itself.
    expectVerdicts(Utils::IsInt, {"", "12"}, {"-1"});
    // A pattern ending in a plain dollar sign could let "1\n" through, since that anchor also
    // matches before a final line break.
    expectVerdicts(Utils::IsNumericString, {"", "12"}, {"１", "1\n"});
    expectVerdicts(Utils::IsNumericList, {"1,-2.5"}, {"", "1,", "1,a"});
    EXPECT_FALSE(Utils::IsNumericArray({}));
    EXPECT_THROW(Utils::IsInt(absent), std::invalid_argument);
}

TEST(Validators, Addresses)
{
    expectVerdicts(Validator::IsEmail, {"a.b-c@d.e.com", "青岚@例子.cn", "a@[10.0.0.1]"},
                   {"a@b", "a@b.museum", "a b@c.cn", absent});
    // The match need not reach the end of the text, so trailing words do no harm here.
    expectVerdicts(Utils::IsValidEmail, {"a@b-c.d and more"}, {"a-b@c.d", "a@b."});
    expectVerdicts(Utils::IsValidDoEmail, {"@mail.cn"}, {"a@mail.cn", "@cn"});
    expectVerdicts(Utils::IsURL,
                   {"https://u:p@a.b.cn:80/x/y?z=1#w", "http://localhost/", "http://10.0.0.255"},
                   {"ftp://a.cn", "http://a", "http://0.1.2.3", "http://a.cn//x", "http://a.cn?x"});
    expectVerdicts(Utils::IsIP, {"255.0.010.9"}, {"256.0.0.1", "1.2.3", "1.2.3.*"});
    expectVerdicts(Utils::IsIPSect, {"1.2.3.4", "1.2.*.*"}, {"1.*.3.4"});
    // The tested entry stands second, behind one that cannot match, so the search has to go past
    // the first element.
    expectVerdicts(
        [](const QString& entry) {
            return Utils::InIPArray("10.1.2.3", {"9.9.9.9", entry});
        },
        {"10.1.*.*", "10.1.2.3.4"}, {"10.1.2", "10.2.*.*", ""});
    expectVerdicts(Utils::IsValidDomain, {"a.1"}, {"host", "1.2.3.4"});
    // The extension may be all capitals or all small letters but not mixed: .PNG and gif pass,
    // .Png does not.
    expectVerdicts(Utils::IsImgHttp, {"see ftp://a/b.PNG now", "http://a?x&amp;y=gif"},
                   {"http://a/b.Png", "http://a?x&y.png", "http://png"});
}

TEST(Validators, OtherForms)
{
    expectVerdicts(Utils::IsTime, {"0:0", "23:59:59"}, {"24:00", "12", "1:60"});
    expectVerdicts(Utils::IsDateString, {"on 2024-3-9."}, {"24-3-9"});
    expectVerdicts(Utils::IsBase64String, {"中a文"}, {"中文", ""});
    expectVerdicts(Utils::IsSafeSqlString, {"a b=\"c\""}, {"a|b", "it's", "a-b", "]"});
    expectVerdicts(Utils::IsImgFilename, {" a.b.JPEG "}, {"jpg", "a.jpg.", "a.tif"});
    // Blanks and number signs around the digits do not count, so " ##aBc# " is judged as aBc.
    expectVerdicts(Utils::CheckColorValue, {" ##aBc# ", "00ff00"}, {"#abcd", "ggg", "#", absent});
}

TEST(Validators, RuleCheckNamesTheEntryThatFails)
{
    // The key starts out as "stale" so that a passing check has to clear it. The entry with empty
    // text must not fail under any rule tried here.
    const auto failingKey = [](const QString& rule, const QString& lines) {
        QString key = "stale";
        const bool passed = Utils::IsRuleTip({{"empty", ""}, {"list", lines}}, rule, key);
        EXPECT_EQ(passed, key.isEmpty());
        return key;
    };
    expectTexts({
        {failingKey(" TimeSect ", "8:00-9:30\r\n\r\n10:00-11:00"), ""},
        {failingKey(" TimeSect ", "8:00-9:30\r\n10:00"), "list"},
        {failingKey("ip", "1.2.*.*"), ""},
        {failingKey("ip", "@a.cn"), "list"},
        {failingKey("email", "@a.cn"), ""},
        {failingKey("email", "1.2.*.*"), "list"},
        {failingKey("other", "anything"), ""},
    });
}

TEST(Random, DigitsDifferFromCallToCallAndCoverAllTen)
{
    // With 1000 even digits, the chance that one of the ten is missing is about 1 in 10 to the
    // 45th, so the checks below do not fail by bad luck.
    const QString digits = Rand::Number(1000);
    EXPECT_EQ(digits.size(), 1000);
    EXPECT_TRUE(Utils::IsNumericString(digits));
    EXPECT_EQ(QSet<QChar>(digits.begin(), digits.end()).size(), 10);
    EXPECT_NE(digits, Rand::Number(1000));
    expectTexts({{Rand::Number(-1, true), ""}});
}

} // namespace
} // namespace orbicard::Brisma
