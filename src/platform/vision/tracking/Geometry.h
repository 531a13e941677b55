#pragma once

#include <opencv2/core.hpp>

#include <array>

/// The tracker's inner workings. Only this folder and its direct users see OpenCV.
///
/// Card coordinates have their origin at the card's centre, x to the right and y down, and the
/// card's width is 1. In pictures, pixel centres are whole numbers.
namespace orbicard::tracking {

/// Takes card coordinates to frame pixels, unless said otherwise. It is scaled so that points in
/// front of the camera get a positive third coordinate.
using Homography = cv::Matx33d;
/// Top left, top right, bottom right, bottom left.
using Quad = std::array<cv::Vec2d, 4>;

inline cv::Vec2d map(const Homography& homography, const cv::Vec2d& point)
{
    const cv::Vec3d mapped = homography * cv::Vec3d(point[0], point[1], 1);
    return {mapped[0] / mapped[2], mapped[1] / mapped[2]};
}

inline Homography affine(const cv::Matx22d& linear, const cv::Vec2d& shift = {})
{
    return {linear(0, 0), linear(0, 1), shift[0], linear(1, 0), linear(1, 1), shift[1], 0, 0, 1};
}

inline Homography scaling(double factor)
{
    return affine(cv::Matx22d::eye() * factor);
}

inline Homography translation(const cv::Vec2d& shift)
{
    return affine(cv::Matx22d::eye(), shift);
}

inline cv::Matx22d rotation(double radians)
{
    return {std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians)};
}

/// Takes the pixels of a picture to those of a resized copy.
Homography resizing(cv::Size from, cv::Size to);

/// How the homography stretches and turns the neighbourhood of a point.
cv::Matx22d derivative(const Homography& homography, const cv::Vec2d& point);

/// The outer corners of a card of this height, mapped by the homography.
Quad cardCorners(double height, const Homography& homography = Homography::eye());

double meanDistance(const Quad& first, const Quad& second);

/// The part of a card that lies inside a frame, in frame pixels.
struct VisiblePart {
    double area = 0;
    cv::Vec2d centre;
    cv::Rect2d bounds;

    /// The coarsest pyramid level on which the root of the area is still `leastSize` pixels.
    [[nodiscard]] int levelFor(double leastSize) const
    {
        return cvFloor(std::log2(std::max(1.0, std::sqrt(area) / leastSize)));
    }
};

/// Has no area when no camera could see a card's front like this: mirrored, partly behind the
/// lens, or not finite.
VisiblePart visiblePart(double height, const Homography& homography, cv::Size frame);

} // namespace orbicard::tracking
