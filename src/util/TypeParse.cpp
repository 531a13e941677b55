#include "util/TypeParse.h"

#include "util/detail/ClockReading.h"
#include "util/detail/Pattern.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace orbicard::Brisma::inline Utility {

namespace {

constexpr qsizetype longestInt = 10;
constexpr qsizetype longestDecimal = 16;

bool looksLikeANumber(const QString& trimmed)
{
    static const Pattern form(R"(^[-0-9][0-9]*(\.\w*)?$)");
    return form.matches(trimmed);
}

} // namespace

bool TypeParse::StrToBool(const AnyText& expression, bool defValue)
{
    const QString word = expression.text().toLower();
    return word == "true" || (word != "false" && defValue);
}

int TypeParse::StrToInt(const AnyText& str, int defValue)
{
    const QString trimmed = str.text().trimmed();
    if (trimmed.size() > longestInt || !looksLikeANumber(trimmed))
        return defValue;

    bool isInteger = false;
    if (const int value = trimmed.toInt(&isInteger); isInteger)
        return value;

    const double rounded = std::nearbyint(StrToFloat(trimmed, 0));
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        throw std::overflow_error(trimmed.toStdString() + " does not fit a 32-bit integer");
    return static_cast<int>(rounded);
}

int TypeParse::ObjectToInt(const AnyText& expression, int defValue)
{
    return StrToInt(expression, defValue);
}

float TypeParse::StrToFloat(const AnyText& strValue, float defValue)
{
    const QString trimmed = strValue.text().trimmed();
    if (!looksLikeANumber(trimmed))
        return defValue;
    bool parsed = false;
    const float value = trimmed.toFloat(&parsed);
    return parsed ? value : 0;
}

Decimal TypeParse::StrToDecimal(const AnyText& strValue, Decimal defValue)
{
    if (strValue.text().size() > longestDecimal)
        return defValue;
    return Decimal::parse(strValue.text()).value_or(defValue);
}

QDateTime TypeParse::StrToDateTime(const AnyText& str, const QDateTime& defValue)
{
    const auto reading = parseReading(str.text());
    return reading ? toDateTime(*reading) : defValue;
}

QDateTime TypeParse::StrToDateTime(const AnyText& obj)
{
    return StrToDateTime(obj, toDateTime(readingNow()));
}

QString TypeParse::ObjToString(const AnyText& strValue, const QString& defValue)
{
    return strValue.text().isEmpty() ? defValue : strValue.text();
}

} // namespace orbicard::Brisma::inline Utility
