/*
 * Turns Qt pictures into grey matrices and halves them on demand.
 */
#include "platform/vision/tracking/Pyramid.h"

#include <QImage>
#include <QPainter>

#include <opencv2/imgproc.hpp>

namespace orbicard::tracking {
namespace {

// Nothing is copied: the picture's pixels must outlive the result, which must not be written to.
// Rows may be padded, hence the explicit stride.
cv::Mat borrowed(const QImage& picture, int type)
{
    return {picture.height(), picture.width(), type, const_cast<uchar*>(picture.constBits()),
            std::size_t(picture.bytesPerLine())};
}

QImage onWhite(QImage picture)
{
    // With another ratio the picture would be painted at a different size than the paper.
    picture.setDevicePixelRatio(1);
    QImage paper(picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, picture);
    return paper;
}

} // namespace

cv::Mat greyPixels(const QImage& picture)
{
    if (picture.isNull())
        return {};
    if (picture.format() == QImage::Format_Grayscale8)
        return borrowed(picture, CV_8UC1);

    // Qt's own conversion to grey is colour-managed and many times slower.
    const bool isBlueFirst =
        picture.format() == QImage::Format_RGB32 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    const QImage opaque = picture.hasAlphaChannel() ? onWhite(picture) : picture;
    const QImage colour = isBlueFirst ? opaque : opaque.convertToFormat(QImage::Format_RGBX8888);
    cv::Mat grey;
    // A failed conversion gives a null picture, and the result is then empty.
    if (!colour.isNull()) {
        cv::cvtColor(borrowed(colour, CV_8UC4), grey,
                     isBlueFirst ? cv::COLOR_BGRA2GRAY : cv::COLOR_RGBA2GRAY);
    }
    return grey;
}

const cv::Mat& Pyramid::level(int index) const
{
    while (std::ssize(m_levels) <= index) {
        cv::Mat half;
        cv::pyrDown(m_levels.back(), half);
        // A deque keeps references to its elements valid when it grows at the end, so levels
        // handed out earlier survive.
        m_levels.push_back(half);
    }
    return m_levels[std::size_t(index)];
}

} // namespace orbicard::tracking
