#include "util/Validator.h"

#include "util/detail/MailDomain.h"
#include "util/detail/Pattern.h"

#include <algorithm>

namespace orbicard::Brisma::inline Utility {

bool Validator::IsInteger(const QString& Input, bool Plus)
{
    static const Pattern withoutSign("^[0-9]+$");
    static const Pattern withSign("^-?[0-9]+$");
    return (Plus ? withoutSign : withSign).matches(Input);
}

bool Validator::IsEmail(const QString& expression)
{
    static const Pattern address(R"(^[\w\-.]+)" + mailDomainPattern);
    return address.matches(expression);
}

bool Validator::IsNumeric(const AnyText& expression)
{
    static const Pattern form("^-?[0-9]*[.]?[0-9]*$");
    const QString& text = expression.text();
    const bool fits = text.size() <= 9 || (text.size() == 10 && text.startsWith(u'1')) ||
                      (text.size() == 11 && text.startsWith("-1"));
    return !text.isEmpty() && fits && form.matches(text);
}

bool Validator::IsDouble(const AnyText& expression)
{
    static const Pattern form(R"(^[0-9]+(\.\w*)?$)");
    return form.matches(expression.text());
}

bool Validator::IsNumericArray(const QStringList& strNumber)
{
    return !strNumber.isEmpty() && std::ranges::all_of(strNumber, IsNumeric);
}

} // namespace orbicard::Brisma::inline Utility
