/*
 * Checks and converts texts for other code, raising an exception for a bad argument instead of
 * adjusting it. Results that Qt may leave null pass through present, so that required accepts them
 * later.
 */
#include "util/detail/Texts.h"

#include <QStringDecoder>

#include <stdexcept>

namespace orbicard::Brisma::inline Utility {

const QString& required(const QString& text, std::source_location caller)
{
    if (text.isNull())
        throw std::invalid_argument(std::string("A text is absent in ") + caller.function_name());
    return text;
}

QString present(QString text)
{
    return text.isNull() ? QStringLiteral("") : std::move(text);
}

qsizetype nonNegative(qsizetype number)
{
    if (number < 0)
        throw std::out_of_range("A position or length is negative: " + std::to_string(number));
    return number;
}

QString slice(const QString& text, qsizetype start, qsizetype count)
{
    // With 5 units, start 3 and count 2 pass, while count 3 raises.
    if (nonNegative(start) + nonNegative(count) > text.size())
        throw std::out_of_range("A cut reaches past the end of its text");
    return present(text.sliced(start, count));
}

QString shiftUnits(QString text, int step)
{
    // The cast wraps, so a shift by -step restores the text: 0xFFFF plus 1 gives 0.
    for (QChar& unit : text)
        unit = static_cast<char16_t>(unit.unicode() + step);
    return text;
}

QString decodeDocument(const QByteArray& bytes, const QByteArray& encoding)
{
    // Stateless, so a sequence cut off at the end becomes U+FFFD instead of being held back for a
    // next call.
    QStringDecoder decoder(encoding.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        throw std::invalid_argument("Unknown encoding " + encoding.toStdString());
    return present(decoder(bytes));
}

} // namespace orbicard::Brisma::inline Utility
