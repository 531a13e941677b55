#include "content/media/Film.h"

#include "content/media/Tools.h"

namespace orbicard::demo {

void writeVideo(const QString& path, const Film& film, const Encoding& encoding)
{
    const QSize size = film(0).size();
    QStringList arguments = QString("-f rawvideo -pix_fmt rgb32 -s %1x%2 -r %3 -i -")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(encoding.framesPerSecond)
                                .split(' ');
    if (!encoding.soundtrack.isEmpty())
        arguments << "-i" << encoding.soundtrack << "-c:a"
                  << "aac"
                  << "-b:a"
                  << "40k";
    // One thread makes the same bytes on every machine; the films are made side by side anyway.
    arguments
        << QString("-c:v libx264 -preset veryfast -crf %1 -threads 1 -pix_fmt yuv420p "
                   "-sws_flags fast_bilinear -colorspace smpte170m -movflags +faststart -bitexact")
               .arg(encoding.coarseness)
               .split(' ')
        << "file:" + path;

    Tool encoder = ffmpeg(arguments);
    const int frames = qRound(encoding.seconds * encoding.framesPerSecond);
    for (int index = 0; index < frames; ++index) {
        const QImage frame = film(static_cast<double>(index) / frames);
        encoder.feed({frame.constBits(), frame.sizeInBytes()});
    }
    encoder.finish();
}

Film besideItsMatte(Film film)
{
    return [film = std::move(film)](double phase) {
        // Compression smears the colour beyond the matte's edge, where black would show as a
        // fringe.
        constexpr QRgb unseen = 0xffc8c8f0;
        constexpr int faintest = 10;
        const QImage frame = film(phase);
        QImage pair(frame.width() * 2, frame.height(), QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y) {
            const auto* source = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            auto* row = reinterpret_cast<QRgb*>(pair.scanLine(y));
            for (int x = 0; x < frame.width(); ++x) {
                const int alpha = qAlpha(source[x]);
                row[x] = alpha < faintest ? unseen : source[x] | 0xff000000;
                row[frame.width() + x] = qRgb(alpha, alpha, alpha);
            }
        }
        return pair;
    };
}

} // namespace orbicard::demo
