#include "webcache/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace orbicard {
namespace {

/// The JPEG decoder fills in whatever is missing with grey and reports success.
bool isCutJpeg(QByteArrayView bytes)
{
    constexpr qsizetype markerSize = 2;
    if (!bytes.startsWith("\xFF\xD8"))
        return false;

    // The segments before the first scan are stepped over: they may hold a whole preview picture.
    qsizetype at = markerSize;
    while (at + 2 * markerSize <= bytes.size() && bytes[at] == '\xFF' && bytes[at + 1] != '\xDA') {
        const bool isPadding = bytes[at + 1] == '\xFF';
        at += isPadding ? 1 : markerSize + qFromBigEndian<quint16>(bytes.data() + at + markerSize);
    }
    return bytes.lastIndexOf("\xFF\xD9") < at;
}

} // namespace

QImage decodePicture(const QByteArray& bytes, bool readable)
{
    if (isCutJpeg(bytes))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImage picture = reader.read();

    const auto alphaFormat = readable ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied;
    picture.convertTo(picture.hasAlphaChannel() ? alphaFormat : QImage::Format_RGB32);
    return picture;
}

} // namespace orbicard
