#include "util/TypeParse.h"
#include "util/Utils.h"
#include "util/Validator.h"
#include "util/detail/MailDomain.h"
#include "util/detail/Pattern.h"
#include "util/detail/Texts.h"

#include <limits>

namespace orbicard::Brisma::inline Utility {

namespace {

const QString octet = QStringLiteral(R"((2[0-4]\d|25[0-5]|[01]?\d\d?))");

bool passesRule(const QString& line, const QString& rule)
{
    if (rule == "email")
        return Utils::IsValidDoEmail(line);
    if (rule == "ip")
        return Utils::IsIPSect(line);
    if (rule == "timesect") {
        const QStringList times = line.split(u'-');
        return times.size() >= 2 && Utils::IsTime(times[0]) && Utils::IsTime(times[1]);
    }
    return true;
}

} // namespace

bool Utils::StrToBool(const AnyText& expression, bool defValue)
{
    return TypeParse::StrToBool(expression, defValue);
}

int Utils::StrToInt(const AnyText& expression, int defValue)
{
    return TypeParse::StrToInt(expression, defValue);
}

float Utils::StrToFloat(const AnyText& strValue, float defValue)
{
    return TypeParse::StrToFloat(strValue, defValue);
}

bool Utils::IsNumeric(const AnyText& Expression)
{
    return Validator::IsNumeric(Expression);
}

bool Utils::IsNumericArray(const QStringList& strNumber)
{
    return Validator::IsNumericArray(strNumber);
}

bool Utils::IsInt(const QString& str)
{
    static const Pattern digits("^[0-9]*$");
    return digits.matches(required(str));
}

bool Utils::IsNumericString(const QString& str)
{
    return std::ranges::all_of(required(str),
                               [](QChar unit) { return unit >= u'0' && unit <= u'9'; });
}

bool Utils::IsNumericList(const QString& numList)
{
    return IsNumericArray(required(numList).split(u','));
}

int Utils::SafeInt32(const AnyText& objNum)
{
    constexpr qsizetype longestParsed = 9;
    const QString& text = objNum.text();
    if (!IsNumeric(text))
        return 0;
    if (text.size() > longestParsed)
        return text.startsWith(u'-') ? std::numeric_limits<int>::min()
                                     : std::numeric_limits<int>::max();

    bool isInteger = false;
    const int value = text.toInt(&isInteger);
    if (!isInteger)
        throw FormatError(text.toStdString() + " is not an integer");
    return value;
}

bool Utils::IsValidEmail(const QString& strEmail)
{
    static const Pattern start(R"(^[\w.]+@[A-Za-z0-9\-_]+\.[A-Za-z0-9\-_])");
    return start.matches(required(strEmail));
}

bool Utils::IsValidDoEmail(const QString& strEmail)
{
    static const Pattern domain("^" + mailDomainPattern);
    return domain.matches(required(strEmail));
}

bool Utils::IsURL(const QString& strUrl)
{
    // No run can hold the character that ends it, so every repeat is possessive and a near-miss
    // fails without backtracking.
    static const Pattern address(R"((?x) ^ https?://
        (?: [a-zA-Z0-9.\-]++ (?: : [a-zA-Z0-9.&%$\-]++ )*+ @ )*+
        (?: (?!0\.) (?<octet> 25[0-5] | 2[0-4][0-9] | [01][0-9]{2} | [1-9]?[0-9] ) (?: \. (?&octet) ){3}
          | localhost
          | (?: [a-zA-Z0-9\-]++ \. )++ [a-zA-Z]{1,10} )
        (?: : [0-9]++ )*+
        (?: / [a-zA-Z0-9.,?'\\+&%$\#=~_\-]++ )*+ /? $)");
    return address.matches(required(strUrl));
}

bool Utils::IsIP(const QString& ip)
{
    static const Pattern address(QString(R"(^(%1\.){3}%1$)").arg(octet));
    return address.matches(required(ip));
}

bool Utils::IsIPSect(const QString& ip)
{
    static const Pattern range(QString(R"(^%1\.%1(\.(%1|\*)){2}$)").arg(octet));
    return range.matches(required(ip));
}

bool Utils::InIPArray(const QString& ip, const QStringList& iparray)
{
    const QStringList parts = SplitString(required(ip), ".");
    const auto covers = [](const QString& part, const QString& mask) {
        return mask == "*" || mask == part;
    };
    return std::ranges::any_of(iparray, [&](const QString& entry) {
        const QStringList masks = SplitString(entry, ".");
        return std::ranges::mismatch(parts, masks, covers).in1 - parts.begin() == 4;
    });
}

bool Utils::IsValidDomain(const QString& host)
{
    static const Pattern digits(R"(^\d+$)");
    return required(host).contains(u'.') && !digits.matches(QString(host).remove(u'.'));
}

bool Utils::IsTime(const QString& timeval)
{
    static const Pattern time("^([01]?[0-9]|2[0-3])(:[0-5]?[0-9]){1,2}$");
    return time.matches(required(timeval));
}

bool Utils::IsDateString(const QString& str)
{
    static const Pattern date(R"(\d{4}-\d{1,2}-\d{1,2})");
    return date.matches(required(str));
}

bool Utils::IsBase64String(const QString& str)
{
    static const Pattern alphabet("[A-Za-z0-9+/=]");
    return alphabet.matches(required(str));
}

bool Utils::IsSafeSqlString(const QString& str)
{
    static const Pattern punctuation(R"([-|;,/()\[\]}{%@*!'])");
    return !punctuation.matches(required(str));
}

bool Utils::IsImgFilename(const QString& filename)
{
    static const QStringList extensions{"jpg", "jpeg", "png", "bmp", "gif"};
    return required(filename).contains(u'.') && InArray(GetFileExtName(filename), extensions, true);
}

bool Utils::IsImgHttp(const QString& Input)
{
    // (*SKIP): an address without an extension holds no shorter one that has it.
    static const Pattern address(QString("(?:https?|ftp|mms|rtsp)://%1(?:(?!%2)%1)*+(*SKIP)%2")
                                     .arg(R"((?:&(?=amp;)|[A-Za-z0-9./=?%_~@#:;+\-]))",
                                          "(?:gif|jpg|png|jpeg|bmp|JPEG|GIF|BMP|PNG)"));
    return address.matches(required(Input));
}

bool Utils::CheckColorValue(const QString& color)
{
    static const Pattern value("^#*+([0-9a-fA-F]{3}){1,2}#*$");
    return value.matches(color.trimmed());
}

bool Utils::IsRuleTip(const QVariantHash& NewHash, const QString& ruletype, QString& key)
{
    const QString rule = required(ruletype).trimmed().toLower();
    key = "";
    for (auto entry = NewHash.begin(); entry != NewHash.end(); ++entry) {
        for (const QString& line : SplitString(AnyText(entry.value()).text(), "\r\n")) {
            if (!line.isEmpty() && !passesRule(line, rule)) {
                key = entry.key();
                return false;
            }
        }
    }
    return true;
}

} // namespace orbicard::Brisma::inline Utility
