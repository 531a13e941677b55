/*
 * Turns a video frame into an RGBX image on the CPU. `toRgbImage` maps the frame, and `fromPlanes`
 * reads its luma and chroma planes pixel by pixel in integer arithmetic. Frames of other layouts,
 * and those that cannot be mapped, take Qt's own conversion instead.
 */
#include "platform/media/FrameConversion.h"

#include <QVideoFrame>

namespace orbicard {
namespace {

/// Weights of the YCbCr to RGB conversion of limited-range video, in 256ths.
struct ColourMatrix {
    int redFromCr;
    int greenFromCb;
    int greenFromCr;
    int blueFromCb;
};
// 298 / 256 is about 255 / 219, which stretches luma from 16–235 to 0–255: 235 gives 298 × 219,
// plus 128 for rounding, = 65390, and 65390 >> 8 is 255.
constexpr int lumaWeight = 298;
constexpr ColourMatrix standardDefinition{409, -100, -208, 516};
constexpr ColourMatrix highDefinition{459, -55, -136, 541};

[[gnu::always_inline]] inline uchar toByte(int in256ths)
{
    // Clamped before the shift, because strong colours overshoot at both ends; 0xFFFF is the
    // largest value that still shifts to 255.
    return static_cast<uchar>(in256ths < 0 ? 0 : in256ths > 0xFFFF ? 0xFF : in256ths >> 8);
}

/// `frame` is mapped and has one chroma sample for every 2 × 2 pixels.
QImage fromPlanes(const QVideoFrame& frame)
{
    const bool isInterleaved = frame.pixelFormat() == QVideoFrameFormat::Format_NV12;
    const int chromaStep = isInterleaved ? 2 : 1;
    const bool isHd = frame.surfaceFormat().colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    const ColourMatrix matrix = isHd ? highDefinition : standardDefinition;

    QImage image(frame.size(), QImage::Format_RGBX8888);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* luma = frame.bits(0) + y * frame.bytesPerLine(0);
        const uchar* cbRow = frame.bits(1) + y / 2 * frame.bytesPerLine(1);
        // Interleaved samples lie as Cb, Cr, Cb, Cr, so Cr starts one byte on and both advance by
        // two.
        const uchar* crRow =
            isInterleaved ? cbRow + 1 : frame.bits(2) + y / 2 * frame.bytesPerLine(2);
        uchar* out = image.scanLine(y);
        for (int x = 0; x < width; ++x, out += 4) {
            const int grey = lumaWeight * (luma[x] - 16) + 128;
            const int cb = cbRow[x / 2 * chromaStep] - 128;
            const int cr = crRow[x / 2 * chromaStep] - 128;
            out[0] = toByte(grey + matrix.redFromCr * cr);
            out[1] = toByte(grey + matrix.greenFromCb * cb + matrix.greenFromCr * cr);
            out[2] = toByte(grey + matrix.blueFromCb * cb);
            out[3] = 0xFF;
        }
    }
    return image;
}

} // namespace

QImage toRgbImage(QVideoFrame frame)
{
    const bool isPlanar = frame.pixelFormat() == QVideoFrameFormat::Format_YUV420P ||
                          frame.pixelFormat() == QVideoFrameFormat::Format_NV12;
    if (!isPlanar || !frame.map(QVideoFrame::ReadOnly))
        return frame.toImage().convertToFormat(QImage::Format_RGBX8888);
    QImage image = fromPlanes(frame);
    frame.unmap();
    return image;
}

} // namespace orbicard
