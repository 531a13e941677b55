/*
 * Renders a card by projecting its corners, warping the print into them and laying the result over
 * the background. `photograph` is an exposure with one place, and `expose` averages the warped
 * layers of several, which blurs a moving card. The picture and the true `corners` come from the
 * same projection, so a tracker's answer can be measured against them with `cornerError`.
 */
#include "support/vision/Studio.h"

#include "platform/vision/tracking/Pyramid.h"

#include <QLineF>
#include <QtMath>

#include <opencv2/imgproc.hpp>

namespace orbicard {
namespace {

std::vector<cv::Point2f> toPoints(const Studio::Corners& corners)
{
    std::vector<cv::Point2f> points;
    for (const QPointF& corner : corners)
        points.emplace_back(corner.x(), corner.y());
    return points;
}

/// Brightness and opacity, no finer than `width` pixels across.
cv::Mat opaquePrint(const QImage& card, double width)
{
    // Shrinks but does not enlarge. Averaging the card down to about the size it is seen at keeps
    // the warp, which looks at few pixels, from producing false patterns.
    const double scale = std::min(1.0, width / card.width());
    cv::Mat grey, print;
    cv::resize(tracking::greyPixels(card), grey,
               {cvCeil(card.width() * scale), cvCeil(card.height() * scale)}, 0, 0, cv::INTER_AREA);
    // The warp fills what lies outside the print with zeros in both channels, so the second one
    // tells how much of a pixel the card covers.
    cv::merge(std::vector{grey, cv::Mat(grey.size(), CV_8U, 255)}, print);
    return print;
}

/// The print inside `window`, with `samples` by `samples` looks at each pixel.
cv::Mat projected(const cv::Mat& print, std::vector<cv::Point2f> corners, cv::Rect window,
                  int samples)
{
    const cv::Point2f half(0.5F, 0.5F);
    // Moves a corner to the finer grid while keeping pixel centres whole. With 2 samples, a corner
    // on the window's first pixel goes to 0.5, midway between samples 0 and 1.
    for (cv::Point2f& corner : corners)
        corner = (corner - cv::Point2f(window.tl()) + half) * samples - half;
    const cv::Point2f last = cv::Point2f(cv::Point(print.size())) - half;
    // The print's outer edges lie half a pixel beyond the centres of its border pixels.
    const std::vector<cv::Point2f> outer{-half, {last.x, -half.y}, last, {-half.x, last.y}};
    cv::Mat layer;
    cv::warpPerspective(print, layer, cv::getPerspectiveTransform(outer, corners),
                        window.size() * samples);
    cv::resize(layer, layer, window.size(), 0, 0, cv::INTER_AREA);
    return layer;
}

} // namespace

QImage Studio::photograph(const QImage& card, const CardPlace& place) const
{
    return expose(card, {place});
}

QImage Studio::expose(const QImage& card, const std::vector<CardPlace>& path) const
{
    QImage picture(size, QImage::Format_Grayscale8);
    // Writing to `frame` has to reach `picture`, which is what gets returned. The background must
    // therefore have the same size, or `copyTo` would allocate other memory for `frame`.
    cv::Mat frame = tracking::greyPixels(picture);
    if (background.isNull())
        frame.setTo(120);
    else
        tracking::greyPixels(background).copyTo(frame);

    cv::Rect window;
    // The window covers the card at all places, with 2 pixels to spare on each side for soft
    // edges.
    for (const CardPlace& place : path)
        window |=
            cv::boundingRect(toPoints(corners(card, place))) + cv::Size(4, 4) - cv::Point(2, 2);
    // An empty path, or a card wholly out of view, leaves nothing to draw. With an empty path the
    // card is not even looked at and may be null.
    window &= cv::Rect({}, frame.size());
    if (window.empty())
        return picture;

    // With three or more places, the averaging over the path smooths the edges, so one look per
    // pixel is enough.
    const int samples = path.size() > 2 ? 1 : 2;
    // The first place sets the print's resolution for the whole path. At distance 2 with the
    // default lens the card is 156 pixels wide, so 2 samples ask for 312.
    const cv::Mat print = opaquePrint(card, samples * focalLength() / path.front().position.z());
    cv::Mat2f sum(window.size(), cv::Vec2f());
    for (const CardPlace& place : path)
        cv::accumulate(projected(print, toPoints(corners(card, place)), window, samples), sum);
    sum /= static_cast<double>(path.size());
    for (int y = 0; y < window.height; ++y) {
        uchar* pixel = frame.ptr(window.y + y) + window.x;
        // The brightness is already weighted by coverage. Half a pixel of a card of 200 over 120
        // gives 100 + 120 * 0.5 = 160.
        for (const cv::Vec2f* layer = sum[y]; layer != sum[y] + window.width; ++layer, ++pixel)
            *pixel = cv::saturate_cast<uchar>((*layer)[0] + *pixel * (1 - (*layer)[1] / 255));
    }
    return picture;
}

Studio::Corners Studio::corners(const QImage& card, const CardPlace& place) const
{
    const float top = 0.5F * static_cast<float>(card.height()) / static_cast<float>(card.width());
    // The camera sits at the origin and looks along positive z, so points need a z above zero. The
    // scene's y points up and the picture's down, hence the sign. By default the top left corner
    // of a 450 by 600 card lands near (241.6, 75.6).
    const auto project = [&](float x, float y) {
        const QVector3D point = place.position + place.rotation.rotatedVector({x, y, 0});
        return QPointF(size.width() - 1, size.height() - 1) / 2 +
               QPointF(point.x(), -point.y()) * (focalLength() / point.z());
    };
    return {project(-0.5F, top), project(0.5F, top), project(0.5F, -top), project(-0.5F, -top)};
}

double Studio::focalLength() const
{
    // For a height of 360 and 60 degrees this is 180 / tan(30°), about 311.8.
    return size.height() / 2.0 / std::tan(qDegreesToRadians(fieldOfView / 2));
}

double cornerError(const Studio::Corners& first, const Studio::Corners& second)
{
    double sum = 0;
    // Corners are matched by index, so a card found upside down has a large error even where the
    // outlines coincide.
    for (std::size_t i = 0; i < first.size(); ++i)
        sum += QLineF(first[i], second[i]).length();
    return sum / static_cast<double>(first.size());
}

} // namespace orbicard
