#include "util/Decimal.h"

#include "util/detail/Pattern.h"

#include <limits>

namespace orbicard::Brisma::inline Utility {

std::optional<Decimal> Decimal::parse(const QString& text)
{
    static const Pattern form(R"(^[-+]?(?=\.?[0-9])[0-9]*+\.?[0-9]*$)");
    QString number = text.trimmed();
    if (!form.matches(number))
        return std::nullopt;

    const qsizetype point = number.indexOf(u'.');
    const qsizetype scale = point < 0 ? 0 : number.size() - point - 1;
    number.remove(u'.');
    if (number.size() - (number.front().isDigit() ? 0 : 1) > std::numeric_limits<qint64>::digits10)
        return std::nullopt;
    return Decimal(number.toLongLong(), static_cast<quint8>(scale));
}

QString Decimal::toString() const
{
    QString digits = QString::number(m_units).remove(u'-').rightJustified(m_scale + 1, u'0');
    if (m_scale > 0)
        digits.insert(digits.size() - m_scale, u'.');
    return m_units < 0 ? u'-' + digits : digits;
}

bool Decimal::operator==(const Decimal& other) const
{
    const Decimal left = withoutTrailingZeros();
    const Decimal right = other.withoutTrailingZeros();
    return left.m_units == right.m_units && left.m_scale == right.m_scale;
}

Decimal Decimal::withoutTrailingZeros() const
{
    Decimal reduced = *this;
    for (; reduced.m_scale > 0 && reduced.m_units % 10 == 0; --reduced.m_scale)
        reduced.m_units /= 10;
    return reduced;
}

} // namespace orbicard::Brisma::inline Utility
