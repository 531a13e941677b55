#pragma once

#include "util/AnyText.h"
#include "util/Decimal.h"

#include <QDateTime>

namespace orbicard::Brisma::inline Utility {

/// Lenient conversions of a text, or of any value through its text. An absent argument and a text
/// that does not convert give the default. Numbers use "." and may have blanks around them.
class TypeParse {
public:
    /// "true" or "false" in any case.
    static bool StrToBool(const AnyText& expression, bool defValue);

    /// A number of at most 10 characters, rounded to the nearest integer with ties to even.
    /// Raises std::overflow_error when that lies outside 32 bits.
    static int StrToInt(const AnyText& str, int defValue = 0);
    static int ObjectToInt(const AnyText& expression, int defValue = 0);

    /// A text that only looks like a number ("-", "1.a") gives 0 rather than the default.
    static float StrToFloat(const AnyText& strValue, float defValue);

    /// A number of at most 16 characters.
    static Decimal StrToDecimal(const AnyText& strValue, Decimal defValue = {});

    /// A local date and time such as "2024-03-09 08:05:07", "2024/3/9" or "2024-03-09T00:05Z".
    static QDateTime StrToDateTime(const AnyText& str, const QDateTime& defValue);
    /// The same, with now as the default.
    static QDateTime StrToDateTime(const AnyText& obj);

    /// The text itself; the default when it is absent or "".
    static QString ObjToString(const AnyText& strValue, const QString& defValue = "");
};

} // namespace orbicard::Brisma::inline Utility
