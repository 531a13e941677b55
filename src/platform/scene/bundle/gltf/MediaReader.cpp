#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/bundle/gltf/Readers.h"

#include <QBuffer>
#include <QImageReader>

#include <set>

namespace orbicard::gltf {
namespace {

/// The reader's name for the format of `bytes`, or none for one that is not read.
const char* formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return "png";
    if (bytes.startsWith("\xFF\xD8"))
        return "jpeg";
    return bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP" ? "webp" : nullptr;
}

/// Null, with `fault` set, for a picture that cannot be decoded.
QImage readImage(File& file, QByteArray bytes, std::string& fault)
{
    // Naming the format keeps the bytes from other decoders, such as SVG's, which follows links.
    const char* format = formatOf(bytes);
    if (!format) {
        fault = bytes.startsWith("\xABKTX 20") ? "it is KTX2, which is not read"
                                               : "it is not PNG, JPEG or WebP";
        return {};
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);

    const QSize size = reader.size();
    if (size.isEmpty()) {
        fault = "it is damaged";
        return {};
    }
    require(std::max(size.width(), size.height()) <= BundleLimits::imageSide,
            "a picture is too large");
    const QSize kept = size.boundedTo({BundleLimits::keptImageSide, BundleLimits::keptImageSide});
    // A huge picture that is scaled down takes little memory, but still takes long to decode.
    file.spend(
        std::max(qint64(4) * kept.width() * kept.height(), qint64(size.width()) * size.height()));

    QImage image = reader.read();
    if (image.isNull()) {
        fault = "it is damaged";
        return {};
    }
    if (kept != size)
        image = image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                         : QImage::Format_RGBX8888);
}

/// Images that are only a texture's other form, such as KTX2 or WebP beside a PNG, whose loss
/// costs nothing while the plain one can be read.
std::set<int> alternatives(const File& file)
{
    std::set<int> images;
    for (const QJsonObject& texture : file.all("textures")) {
        if (!texture.contains("source"))
            continue;
        for (const char* form : {"KHR_texture_basisu", "EXT_texture_webp"}) {
            const QJsonValue other = texture["extensions"][QLatin1String(form)]["source"];
            if (!other.isUndefined())
                images.insert(file.index("images", other));
        }
    }
    return images;
}

} // namespace

std::vector<QImage> readImages(File& file, std::vector<Bundle::LostPicture>& lost)
{
    const std::set<int> others = alternatives(file);
    std::vector<QImage> images;
    for (const QJsonObject& image : file.all("images")) {
        std::string fault;
        images.push_back(readImage(file, file.embedded(image), fault));
        const int at = int(images.size()) - 1;
        if (!fault.empty() && !others.contains(at))
            lost.push_back({at, fault});
    }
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
