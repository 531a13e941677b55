/*
 * Maps between pictures and works out where a card lies in a frame and how much of it shows. Card
 * coordinates have their origin at the card's centre and a width of 1, so only the height varies.
 * `visiblePart` first rejects impossible views, then cuts the card's outline at the frame's four
 * edges and measures what is left.
 */
#include "platform/vision/tracking/Geometry.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace orbicard::tracking {
namespace {

using Polygon = std::vector<cv::Vec2d>;

/// Keeps the side of the polygon where `side * (point[axis] - limit)` is positive.
Polygon clipped(const Polygon& polygon, int axis, double limit, double side)
{
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const cv::Vec2d& from = polygon[i];
        const cv::Vec2d& to = polygon[(i + 1) % polygon.size()];
        const double fromInside = side * (from[axis] - limit);
        const double toInside = side * (to[axis] - limit);
        if (fromInside >= 0)
            kept.push_back(from);
        // The edge crosses the limit, so the crossing point is added. Distances of 3 and -1 put it
        // three quarters of the way along. As the signs differ, the divisor cannot be zero.
        if ((fromInside >= 0) != (toInside >= 0))
            kept.push_back(from + (to - from) * (fromInside / (fromInside - toInside)));
    }
    return kept;
}

// A determinant that is not positive means a mirrored or collapsed card. Depth is tested before
// `map` divides by it, and the distance limit drops corners so close to the horizon that they run
// off towards infinity.
bool showsFront(double height, const Homography& homography)
{
    constexpr double farthestPixel = 1e6;
    return cv::determinant(homography) > 0 &&
           std::ranges::all_of(cardCorners(height), [&](const cv::Vec2d& corner) {
               const double depth = (homography * cv::Vec3d(corner[0], corner[1], 1))[2];
               return depth > 0 && cv::norm(map(homography, corner)) < farthestPixel;
           });
}

} // namespace

Homography resizing(cv::Size from, cv::Size to)
{
    const double x = double(to.width) / from.width;
    const double y = double(to.height) / from.height;
    // Whole coordinates are pixel centres, so edges rather than centres must coincide. At double
    // size, pixel 0 lands at 0.5, between the two pixels that replace it.
    return affine({x, 0, 0, y}, {(x - 1) / 2, (y - 1) / 2});
}

// The quotient rule applied to the projection. The depth at the point must not be zero.
cv::Matx22d derivative(const Homography& h, const cv::Vec2d& point)
{
    const cv::Vec2d at = map(h, point);
    const double depth = h(2, 0) * point[0] + h(2, 1) * point[1] + h(2, 2);
    return cv::Matx22d(h(0, 0) - at[0] * h(2, 0), h(0, 1) - at[0] * h(2, 1),
                       h(1, 0) - at[1] * h(2, 0), h(1, 1) - at[1] * h(2, 1)) *
           (1 / depth);
}

Quad cardCorners(double height, const Homography& homography)
{
    const double y = height / 2;
    return {map(homography, {-0.5, -y}), map(homography, {0.5, -y}), map(homography, {0.5, y}),
            map(homography, {-0.5, y})};
}

// Corners are paired by position in the list, so a card turned upside down counts as far away.
double meanDistance(const Quad& first, const Quad& second)
{
    double sum = 0;
    for (std::size_t i = 0; i < first.size(); ++i)
        sum += cv::norm(first[i] - second[i]);
    return sum / double(first.size());
}

VisiblePart visiblePart(double height, const Homography& homography, cv::Size frame)
{
    if (!showsFront(height, homography))
        return {};
    const Quad corners = cardCorners(height, homography);
    Polygon polygon(corners.begin(), corners.end());
    polygon = clipped(clipped(polygon, 0, 0, 1), 0, frame.width - 1, -1);
    polygon = clipped(clipped(polygon, 1, 0, 1), 1, frame.height - 1, -1);
    if (polygon.size() < 3)
        return {};

    const std::vector<cv::Vec2f> outline(polygon.begin(), polygon.end());
    const cv::Moments moments = cv::moments(outline);
    // Drops slivers of less than a pixel and keeps the divisions below away from zero.
    if (moments.m00 < 1)
        return {};
    // These are whole points, of which only the compared coordinate is the extreme.
    const auto [left, right] = std::ranges::minmax(polygon, {}, [](auto& p) { return p[0]; });
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, [](auto& p) { return p[1]; });
    return {.area = moments.m00,
            .centre = {moments.m10 / moments.m00, moments.m01 / moments.m00},
            .bounds = {cv::Point2d(left[0], top[1]), cv::Point2d(right[0], bottom[1])}};
}

} // namespace orbicard::tracking
