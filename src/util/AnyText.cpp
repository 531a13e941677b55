#include "util/AnyText.h"

#include <QLocale>

#include <cmath>

namespace orbicard::Brisma::inline Utility {

AnyText::AnyText(const QVariant& object) : m_text(object.toString())
{
    // Qt writes a million as "1e+06", which none of the number rules would accept.
    constexpr double largestPlain = 1e15;
    if (object.typeId() == QMetaType::Double && std::abs(object.toDouble()) < largestPlain)
        m_text = QString::number(object.toDouble(), 'f', QLocale::FloatingPointShortest);
}

} // namespace orbicard::Brisma::inline Utility
