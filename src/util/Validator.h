#pragma once

#include "util/AnyText.h"

#include <QStringList>

namespace orbicard::Brisma::inline Utility {

/// Tests of a text's form. An absent argument fails every one.
class Validator {
public:
    /// ASCII digits; a leading "-" is allowed only when `Plus` is clear.
    static bool IsInteger(const QString& Input, bool Plus = true);

    static bool IsEmail(const QString& expression);

    /// Digits with an optional "-" and ".", short enough to be near the 32-bit range: up to 9
    /// characters, 10 that begin with "1", or 11 that begin with "-1".
    static bool IsNumeric(const AnyText& expression);

    /// Digits with no sign, then optionally "." and any word characters.
    static bool IsDouble(const AnyText& expression);

    /// The list is not empty and every element passes `IsNumeric`.
    static bool IsNumericArray(const QStringList& strNumber);
};

} // namespace orbicard::Brisma::inline Utility
