/*
 * Turns a film, a function from phase to picture, into an MP4 by piping raw frames to ffmpeg one
 * at a time, so only the current frame is held. besideItsMatte wraps a film without running it and
 * moves transparency into visible pixels, as the conversion here reads no alpha.
 */
#include "demo/content/media/Film.h"

#include "demo/content/media/Tool.h"

namespace orbicard::demo {
namespace {

/// Converts to planar 4:2:0 in BT.601, which is far less to push through a pipe than RGB.
void toYuv(const QImage& frame, QByteArray& planes)
{
    const int width = frame.width(), pixels = width * frame.height();
    // A full luma plane, then two colour planes of a quarter each. The buffer is reused from frame
    // to frame.
    planes.resize(pixels * 3 / 2);
    char* luma = planes.data();
    char* blue = luma + pixels;
    char* red = blue + pixels / 4;
    const auto* colours = reinterpret_cast<const QRgb*>(frame.constBits());
    // Runs over all rows as one array, which works because 32-bit rows have no padding.
    for (int i = 0; i < pixels; ++i) {
        const QRgb c = colours[i];
        // White gives (220 * 255 + 128) >> 8 = 219, plus 16 is 235; black gives 16.
        luma[i] =
            static_cast<char>(16 + ((66 * qRed(c) + 129 * qGreen(c) + 25 * qBlue(c) + 128) >> 8));
    }
    // Averages all four bytes at once: shared bits plus half the differing ones. The mask clears
    // each byte's lowest bit so that the shift cannot carry it into the next byte. 3 and 6 give 2
    // + 2 = 4.
    const auto mean = [](QRgb a, QRgb b) { return (a & b) + (((a ^ b) & 0xfefefefe) >> 1); };
    for (int row = 0; row < pixels; row += 2 * width) {
        for (int i = row; i < row + width; i += 2) {
            // Two diagonal pixels stand for each block of four. The second is one row down and one
            // right, so width and height must be even.
            const QRgb c = mean(colours[i], colours[i + width + 1]);
            *blue++ = static_cast<char>(
                128 + ((112 * qBlue(c) - 38 * qRed(c) - 74 * qGreen(c) + 128) >> 8));
            *red++ = static_cast<char>(
                128 + ((112 * qRed(c) - 94 * qGreen(c) - 18 * qBlue(c) + 128) >> 8));
        }
    }
}

} // namespace

void writeVideo(const QString& path, const Film& film, const Encoding& encoding)
{
    const QSize size = film(0).size();
    QStringList arguments = QString("-f rawvideo -pix_fmt yuv420p -s %1x%2 -r %3 -i -")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(encoding.framesPerSecond)
                                .split(' ');
    // Must follow the video input and precede the output options, since ffmpeg applies options to
    // the next file named. The path is appended unsplit, so spaces in it survive.
    if (!encoding.soundtrack.isEmpty())
        arguments << "-i" << encoding.soundtrack
                  << QString("-c:a aac -aac_coder fast -b:a 40k").split(' ');
    // One thread makes the same bytes on every machine; the films are made side by side anyway.
    arguments << QString("-c:v libx264 -preset superfast -mbtree 1 -rc-lookahead 10 -crf %1 "
                         "-threads 1 -colorspace smpte170m -movflags +faststart -bitexact")
                     .arg(encoding.coarseness)
                     .split(' ')
              << "file:" + path;

    Tool encoder = ffmpeg(arguments);
    const int frames = qRound(encoding.seconds * encoding.framesPerSecond);
    QByteArray planes;
    // The phase stops short of 1, as that picture would repeat the first: 240 frames end at 239 /
    // 240.
    for (int index = 0; index < frames; ++index) {
        toYuv(film(static_cast<double>(index) / frames), planes);
        encoder.feed(planes);
    }
    encoder.finish();
}

Film besideItsMatte(Film film)
{
    return [film = std::move(film)](double phase) {
        const QImage frame = film(phase);
        QImage pair(frame.width() * 2, frame.height(), QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            auto* row = reinterpret_cast<QRgb*>(pair.scanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                const int alpha = qAlpha(source[x]);
                row[x] = source[x] | 0xff000000;
                row[frame.width() + x] = qRgb(alpha, alpha, alpha);
            }
        }
        return pair;
    };
}

} // namespace orbicard::demo
