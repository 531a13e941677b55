#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/bundle/gltf/Readers.h"

#include <QBuffer>
#include <QImageReader>

namespace orbicard::gltf {
namespace {

QImage readImage(File& file, QByteArray bytes)
{
    // Naming the format keeps the bytes from other decoders, such as SVG's, which follows links.
    const bool isPng = bytes.startsWith("\x89PNG");
    if (!isPng && !bytes.startsWith("\xFF\xD8"))
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);

    const QSize size = reader.size();
    require(!size.isEmpty(), "a picture is damaged");
    require(std::max(size.width(), size.height()) <= BundleLimits::imageSide,
            "a picture is too large");
    const QSize kept = size.boundedTo({BundleLimits::keptImageSide, BundleLimits::keptImageSide});
    // A huge picture that is scaled down takes little memory, but still takes long to decode.
    file.spend(
        std::max(qint64(4) * kept.width() * kept.height(), qint64(size.width()) * size.height()));

    QImage image = reader.read();
    require(!image.isNull(), "a picture is damaged");
    if (kept != size)
        image = image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                         : QImage::Format_RGBX8888);
}

} // namespace

std::vector<QImage> readImages(File& file)
{
    std::vector<QImage> images;
    for (const QJsonObject& image : file.all("images"))
        images.push_back(readImage(file, file.embedded(image)));
    return images;
}

std::vector<SoundClipPtr> readSounds(File& file)
{
    std::vector<SoundClipPtr> sounds;
    for (const QJsonValue sound : list(file.json()["extras"]["sounds"])) {
        try {
            sounds.push_back(SoundClip::fromBytes(file.embedded(record(sound))));
        } catch (const MediaError&) {
            throw BundleError("a sound is not MP3 or WAV");
        }
    }
    return sounds;
}

} // namespace orbicard::gltf
