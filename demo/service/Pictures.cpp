/*
 * Loads a picture, shrinks it if it is too wide, and encodes it in memory.
 */
#include "demo/service/Pictures.h"

#include <QBuffer>
#include <QImage>

namespace orbicard::demo {
namespace {

constexpr int jpegQuality = 90;

} // namespace

std::optional<EncodedPicture> encodeAtWidth(const QString& path, int width)
{
    QImage picture(path);
    if (picture.isNull())
        return std::nullopt;
    // Asked before scaling, which may return another pixel format.
    const bool transparent = picture.hasAlphaChannel();
    // The height follows in proportion: 3200 by 2000 at width 1600 becomes 1600 by 1000.
    if (picture.width() > width)
        picture = picture.scaledToWidth(width, Qt::SmoothTransformation);

    QBuffer encoded;
    if (!(transparent ? picture.save(&encoded, "PNG")
                      : picture.save(&encoded, "JPEG", jpegQuality)))
        return std::nullopt;
    return EncodedPicture{encoded.data().toStdString(), transparent ? "image/png" : "image/jpeg"};
}

} // namespace orbicard::demo
