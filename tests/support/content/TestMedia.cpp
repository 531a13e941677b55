/*
 * Builds pictures, sounds and videos in memory for tests. The PNG builders share a header and a
 * chunk writer and differ in what they compress into the image data, while the WAV and MP3
 * builders need no encoder because silence is one value or frame repeated. Only the video needs
 * another program: numbered pictures go to a temporary folder, ffmpeg joins them and the result is
 * read back.
 */
#include "support/content/TestMedia.h"

#include "platform/core/Files.h"
#include "support/Program.h"

#include <QBuffer>
#include <QDataStream>
#include <QTemporaryDir>

#include <zlib.h>

#include <array>
#include <cstdint>

namespace orbicard {
namespace {

QByteArray bigEndian(std::uint32_t value)
{
    // Most significant byte first, as PNG stores its numbers: 13 becomes 00 00 00 0D.
    const std::array bytes{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return {bytes.data(), bytes.size()};
}

void appendChunk(QByteArray& png, const char* kind, const QByteArray& data)
{
    // The checksum covers the kind and the data but not the length, so these two are joined first.
    const QByteArray chunk = kind + data;
    png += bigEndian(std::uint32_t(data.size())) + chunk;
    png += bigEndian(std::uint32_t(
        crc32_z(0, reinterpret_cast<const Bytef*>(chunk.constData()), std::size_t(chunk.size()))));
}

/// The start of an 8-bit RGB PNG of `size`, to its header: the only compression and filtering.
QByteArray pngHeader(QSize size, bool isInterlaced)
{
    QByteArray png("\x89PNG\r\n\x1A\n");
    // The explicit length of 4 keeps the zero bytes, at which a plain literal would end. The data
    // comes to 4 + 4 + 4 + 1 = 13 bytes, the size PNG fixes for this chunk.
    appendChunk(png, "IHDR",
                bigEndian(std::uint32_t(size.width())) + bigEndian(std::uint32_t(size.height())) +
                    QByteArray("\x08\x02\x00\x00", 4) + char(isInterlaced ? 1 : 0));
    return png;
}

} // namespace

QByteArray interlacedPng(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Each pass's first column and row, and its steps across and down.
    constexpr std::array<std::array<int, 4>, 7> passes{{{0, 0, 8, 8},
                                                        {4, 0, 8, 8},
                                                        {0, 4, 4, 8},
                                                        {2, 0, 4, 4},
                                                        {0, 2, 2, 4},
                                                        {1, 0, 2, 2},
                                                        {0, 1, 1, 2}}};
    QByteArray rows;
    // Seven spare pixels a row more than cover the filter bytes: eight rows of the picture need at
    // most 15 such bytes and get 168.
    rows.reserve(qsizetype(rgb.width() + 7) * rgb.height() * 3);
    for (const auto& [left, top, across, down] : passes) {
        // A pass without pixels must add nothing, not even filter bytes. A picture 4 wide
        // therefore skips the second pass, which starts at column 4.
        for (int y = top; left < rgb.width() && y < rgb.height(); y += down) {
            // Each row of a pass starts with its filter type; 0 leaves the bytes as they are.
            rows.append('\0');
            const auto* line = reinterpret_cast<const char*>(rgb.constScanLine(y));
            for (int x = left; x < rgb.width(); x += across)
                rows.append(line + 3 * x, 3);
        }
    }
    // `packedSize` goes in as the room available, here zlib's worst case, and comes out as the
    // size used, to which the array is then cut.
    QByteArray packed(qsizetype(compressBound(uLong(rows.size()))), '\0');
    auto packedSize = uLongf(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(rows.constData()), uLong(rows.size()));
    packed.resize(qsizetype(packedSize));

    QByteArray png = pngHeader(rgb.size(), true);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}

QByteArray pngOfOneRow(QSize size)
{
    // The header promises the full height, but the data holds one filter byte and one row of
    // pixels: 31 bytes for a width of 10.
    QByteArray png = pngHeader(size, false);
    // qCompress puts the length before the stream.
    appendChunk(png, "IDAT",
                qCompress(QByteArray(1 + 3 * qsizetype(size.width()), '\0')).sliced(4));
    appendChunk(png, "IEND", {});
    return png;
}

QByteArray silentWav(Seconds length)
{
    constexpr quint32 rate = 8000;
    // Samples of 8 bits are unsigned in WAV, so silence is the middle value 128 and not 0.
    const QByteArray samples(qsizetype(length.count() * rate), '\x80');
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Tags go out raw, because `<<` would put a length before the text.
    out.writeRawData("RIFF", 4);
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's head make 36.
    out << quint32(36 + samples.size());
    out.writeRawData("WAVEfmt ", 8);
    // 16 bytes of format: integer samples, one channel, one byte of 8 bits each.
    out << quint32(16) << quint16(1) << quint16(1) << rate << rate << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << quint32(samples.size());
    return bytes + samples;
}

QByteArray silentMp3(Seconds length)
{
    // One mono frame at 32 kbit/s and 32 kHz; a body of zeros decodes to silence.
    const QByteArray frame = QByteArray("\xFF\xFB\x18\xC0").leftJustified(144, '\0');
    // A frame holds 1152 samples, which last 36 ms at 32 kHz and take 144 bytes at 32 kbit/s. Part
    // frames are dropped, so 120 s gives 3333 frames.
    return frame.repeated(qsizetype(length / 36ms));
}

QByteArray mp4Of(const QList<QImage>& pictures, Seconds each)
{
    const QTemporaryDir folder;
    for (qsizetype i = 0; i < pictures.size(); ++i)
        pictures[i].save(folder.filePath(QString("%1.png").arg(i)));
    // By default one picture a second is read and shown for ten frames. The pixel format shares
    // colour between blocks of 2 by 2 pixels, so the pictures should have an even width and
    // height.
    const QString video = folder.filePath("video.mp4");
    (void)runProgram("ffmpeg", {"-v", "error", "-nostdin", "-framerate",
                                QString::number(1 / each.count()), "-i", folder.filePath("%d.png"),
                                "-vf", "fps=10", "-pix_fmt", "yuv420p", "-colorspace", "smpte170m",
                                "-preset", "ultrafast", "-movflags", "+faststart", video});
    return Files::read(video).value();
}

QImage quadrants(QSize size, QColor topLeft, QColor topRight, QColor bottomLeft, QColor bottomRight)
{
    QImage corners(2, 2, QImage::Format_RGB32);
    corners.setPixelColor(0, 0, topLeft);
    corners.setPixelColor(1, 0, topRight);
    corners.setPixelColor(0, 1, bottomLeft);
    corners.setPixelColor(1, 1, bottomRight);
    // The default scaling ignores the aspect ratio and does not blend, so the quarters keep sharp
    // edges.
    return corners.scaled(size);
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save may leave part of a file in `bytes`, so a fresh empty array is returned
    // instead.
    return image.save(&buffer, format) ? bytes : QByteArray();
}

bool looksLike(QColor seen, QColor expected, int tolerance)
{
    // The worst channel decides and alpha is ignored: differences of 15, 20 and 10 pass at 24, but
    // a single 25 fails.
    return std::max({std::abs(seen.red() - expected.red()),
                     std::abs(seen.green() - expected.green()),
                     std::abs(seen.blue() - expected.blue())}) <= tolerance;
}

} // namespace orbicard
