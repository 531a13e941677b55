#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/bundle/gltf/JpegCoefficients.h"
#include "platform/scene/bundle/gltf/Readers.h"
#include "platform/scene/bundle/gltf/TextureForms.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <optional>
#include <set>

namespace orbicard::gltf {
namespace {

/// A format that pictures are read in: the reader's name for it, and the one that people know.
struct Format {
    const char* key;
    const char* name;
};

/// The format of `bytes`, or none for one that is not read.
std::optional<Format> formatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG"))
        return Format{"png", "PNG"};
    if (bytes.startsWith("\xFF\xD8"))
        return Format{"jpeg", "JPEG"};
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return Format{"webp", "WebP"};
    return std::nullopt;
}

qint64 bytesOf(QSize size, int pixelBytes)
{
    return qint64(size.width()) * size.height() * pixelBytes;
}

/// How a picture of `size` that is kept at `kept` is decoded, and the most bytes that doing so
/// holds at once.
struct Decoding {
    /// The reader is asked for the kept size, which saves it holding the whole picture.
    bool isScaledWhileRead = false;
    /// At most, of the picture that the reader makes. Qt's PNG reader makes grey and palette
    /// pictures in 32-bit colour.
    qint64 readBytes = 0;
    qint64 peakBytes = 0;
    /// The work that decoding takes, where that is more than it holds: a picture that is scaled
    /// while it is read holds little, but each of its pixels still takes time.
    qint64 workBytes = 0;
};

/// The size at which Qt's JPEG reader decodes, before it scales the rest of the way itself: eighths
/// of the whole, as few as keep the kept size.
QSize jpegReadSize(QSize size, QSize kept)
{
    const auto eighths = [](int side, int count) { return (side * count + 7) / 8; };
    int count = 1;
    while (count < 8 && (eighths(size.width(), count) < kept.width() ||
                         eighths(size.height(), count) < kept.height()))
        ++count;
    return {eighths(size.width(), count), eighths(size.height(), count)};
}

/// As measured with Qt 6.4. Its PNG reader scales 8-bit colour down row by row, unless the rows
/// are interlaced; its JPEG reader decodes at a fraction of the size and scales that, copying it
/// into 32-bit colour first where it is grey, and gathers a JPEG of several scans whole, as the
/// coefficients of its blocks, before that. Every other picture is held whole, in the reader's
/// format, copied into 32-bit colour where that has fewer bits, and then scaled; a lossless WebP
/// picture takes as much again while it is decoded and up to 0.6 bytes a pixel more for its
/// transforms and tables, charged at 1, and a lossy one a byte a pixel for its transparency
/// channel or other extended parts. Every reader may keep a copy of the encoded bytes, and working
/// memory of its own, which stayed below a fiftieth of a byte a pixel.
///
/// The work bounds the time that a read takes. Most pictures took at most 2.1 ns for each byte
/// that their decoding holds (an interlaced PNG one the most), and a JPEG one that is scaled while
/// it is read 0.7 ns a pixel; but a PNG one that is scaled while it is read took 13 to 17 ns a
/// pixel, for which it is charged 8 bytes.
Decoding decodingOf(const QImageReader& reader, const QByteArray& bytes, QSize size, QSize kept)
{
    constexpr qsizetype interlacingAt = 28;
    const qint64 encoded = bytes.size() + bytesOf(size, 1) / 16;
    const qint64 keptBytes = bytesOf(kept, 4);
    const QImage::Format decoded = reader.imageFormat();
    const QByteArray format = reader.format();
    if (format == "png" && bytes.size() > interlacingAt && bytes.at(interlacingAt) == 0 &&
        (decoded == QImage::Format_RGB32 || decoded == QImage::Format_ARGB32))
        return {.isScaledWhileRead = kept != size,
                .readBytes = keptBytes,
                .peakBytes = encoded + 2 * keptBytes,
                .workBytes = bytesOf(size, 8)};
    // WebP's reader tells the format only once it has decoded, always into 32-bit colour.
    const int pixelBytes = decoded == QImage::Format_Invalid
                               ? 4
                               : (QImage::toPixelFormat(decoded).bitsPerPixel() + 7) / 8;
    // A JPEG of several scans is gathered whole before it is decoded at any size.
    const qint64 coefficients = format == "jpeg" ? jpegCoefficientBytes(bytes, size) : 0;
    if (format == "jpeg" && kept != size) {
        const QSize read = jpegReadSize(size, kept);
        const qint64 inColour = pixelBytes < 4 ? bytesOf(read, 4) : 0;
        return {.isScaledWhileRead = true,
                .readBytes = bytesOf(read, 4),
                .peakBytes =
                    encoded + coefficients + bytesOf(read, pixelBytes) + inColour + keptBytes,
                .workBytes = bytesOf(size, 1)};
    }
    // A lossless picture's chunk may follow others; finding the name elsewhere only costs more.
    const bool isLossless = format == "webp" && bytes.indexOf("VP8L", 12) >= 0;
    const bool isLossyWithChannel = format == "webp" && bytes.mid(12, 4) == "VP8X";
    const qint64 working = bytesOf(size, isLossless ? 5 : isLossyWithChannel ? 1 : 0);
    const qint64 inColour = pixelBytes < 4 && kept != size ? bytesOf(size, 4) : 0;
    const qint64 scaled = kept == size ? 0 : bytesOf(size, 4) + keptBytes;
    return {.readBytes = bytesOf(size, std::max(pixelBytes, 4)),
            .peakBytes =
                encoded + std::max({coefficients + bytesOf(size, pixelBytes) + working + inColour,
                                    scaled, 2 * keptBytes})};
}

/// Null, with `fault` set, for the picture of `entry` that cannot be decoded, or whose copy or
/// decoding would take the file over its limits or need more than Qt's readers allow. What its
/// decoding holds is added to `hold`, and what the picture keeps stays spent when that ends.
QImage readImage(File& file, File::Hold& hold, const QJsonObject& entry, std::string& fault)
{
    QByteArray bytes;
    try {
        bytes = file.embedded(entry, hold);
    } catch (const BundleError& error) {
        // A picture whose copy alone would take the file past a limit is lost as one whose
        // decoding would; the file's other faults refuse it.
        if (error.reason() != "it needs too much memory" &&
            error.reason() != "it takes too long to read")
            throw;
        fault = error.reason();
        return {};
    }
    // Naming the format keeps the bytes from other decoders, such as SVG's, which follows links.
    const std::optional<Format> format = formatOf(bytes);
    if (!format) {
        fault = bytes.startsWith("\xABKTX 20") ? "it is KTX2, which is not read"
                                               : "it is not PNG, JPEG or WebP";
        return {};
    }
    // Some formats are read by plug-ins, which a system may lack.
    if (!QImageReader::supportedImageFormats().contains(format->key)) {
        fault = std::string("it is ") + format->name + ", which cannot be read here";
        return {};
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format->key);
    reader.setAutoDetectImageFormat(false);

    const QSize size = reader.size();
    if (size.isEmpty()) {
        fault = "it is damaged";
        return {};
    }
    if (std::max(size.width(), size.height()) > BundleLimits::imageSide) {
        fault = "it is over " + std::to_string(BundleLimits::imageSide) + " pixels along a side";
        return {};
    }
    const QSize kept = size.boundedTo({BundleLimits::keptImageSide, BundleLimits::keptImageSide});
    const Decoding decoding = decodingOf(reader, bytes, size, kept);
    const qint64 work = std::max<qint64>(decoding.workBytes - decoding.peakBytes, 0);
    // Qt's readers refuse to make a picture over a ceiling of their own, which is the whole
    // process's: not for one reader to raise.
    const qint64 ceiling = qint64(QImageReader::allocationLimit()) * BundleLimits::mebibyte;
    const File::Shortfall shortfall = ceiling > 0 && decoding.readBytes > ceiling
                                          ? File::Shortfall::Memory
                                          : file.shortfallFor(decoding.peakBytes, work);
    if (shortfall != File::Shortfall::None) {
        fault = shortfall == File::Shortfall::Memory ? "it needs too much memory"
                                                     : "it takes too long to read";
        return {};
    }
    hold.add(decoding.peakBytes);
    file.addWork(work);
    if (decoding.isScaledWhileRead)
        reader.setScaledSize(kept);

    QImage image = reader.read();
    if (image.isNull()) {
        fault = "it is damaged";
        return {};
    }
    if (image.size() != kept) {
        // Qt's smooth scaling would otherwise copy the whole picture into one of these.
        image = std::move(image).convertToFormat(
            image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        image = image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image = std::move(image).convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                                     : QImage::Format_RGBX8888);
    // Every decoding's peak holds the kept picture, so keeping it charges nothing more.
    hold.keep(image.sizeInBytes());
    return image;
}

/// The images whose loss leaves something without a picture: every form of a texture none of
/// whose forms could be decoded, and, in a structured file, whose components may draw any image by
/// its index, those that no texture uses.
std::set<int> missed(const File& file, const std::vector<QImage>& images)
{
    std::set<int> missed;
    std::set<int> ofTextures;
    for (const QJsonObject& texture : file.all("textures")) {
        const std::vector<int> forms = TextureForms::of(file, texture);
        ofTextures.insert(forms.begin(), forms.end());
        if (!TextureForms::drawn(file, images, texture))
            missed.insert(forms.begin(), forms.end());
    }
    const bool isDrawnByIndex = isStructured(file);
    for (int image = 0; isDrawnByIndex && image < int(images.size()); ++image) {
        if (!ofTextures.contains(image))
            missed.insert(image);
    }
    return missed;
}

} // namespace

std::vector<QImage> readImages(File& file, std::vector<Bundle::LostPicture>& lost)
{
    std::vector<QImage> images;
    std::vector<std::string> faults;
    for (const QJsonObject& image : file.all("images")) {
        faults.emplace_back();
        File::Hold hold(file);
        images.push_back(readImage(file, hold, image, faults.back()));
    }
    for (const int image : missed(file, images)) {
        if (!faults[image].empty())
            lost.push_back({image, faults[image]});
    }
    return images;
}

std::vector<SoundClipPtr> readSounds(File& file)
{
    std::vector<SoundClipPtr> sounds;
    for (const QJsonValue sound : list(file.json()["extras"]["sounds"])) {
        try {
            File::Hold hold(file);
            const QByteArray bytes = file.embedded(record(sound), hold);
            // An MP3 sound keeps its frames, as many bytes at most, beside the copy while it reads
            // them; a WAV one keeps the copy.
            hold.add(bytes.size());
            sounds.push_back(SoundClip::fromBytes(bytes));
            hold.keep(bytes.size());
        } catch (const MediaError&) {
            throw BundleError("a sound is not MP3 or WAV");
        }
    }
    return sounds;
}

} // namespace orbicard::gltf
