#include "util/detail/Gbk.h"

#include "util/detail/Texts.h"

#include <QStringEncoder>

#include <stdexcept>

namespace orbicard::Brisma::inline Utility {

QByteArray toGbk(QStringView text)
{
    QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
    if (!encoder.isValid())
        throw std::runtime_error("This build of Qt has no GBK codec");

    QByteArray bytes;
    // Unit by unit, since the codec drops invisible characters and joins surrogate pairs.
    for (const QChar& unit : text) {
        if (unit.unicode() < 0x80) {
            bytes += unit.toLatin1();
            continue;
        }
        const QByteArray code = unit.isSurrogate() ? QByteArray() : encoder(QStringView(&unit, 1));
        const bool mapped = !code.isEmpty() && static_cast<uchar>(code.front()) >= 0x80;
        bytes += mapped ? code : "?";
    }
    return bytes;
}

QString fromGbk(const QByteArray& bytes)
{
    return decodeDocument(bytes, "GBK");
}

} // namespace orbicard::Brisma::inline Utility
