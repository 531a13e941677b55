#pragma once

#include "platform/vision/tracking/Alignment.h"

#include <optional>

namespace orbicard::tracking {

/// A pinhole camera that looks through the middle of its frame.
struct Lens {
    cv::Size frame;
    /// In pixels.
    double focalLength;

    /// The field of view is vertical and in degrees.
    static Lens withFieldOfView(cv::Size frame, double fieldOfView);
    [[nodiscard]] double fieldOfView() const;
    [[nodiscard]] cv::Matx33d matrix() const;
};

/// Takes card coordinates to the camera's: x right, y down, z ahead.
struct Pose {
    cv::Matx33d rotation;
    cv::Vec3d position;

    [[nodiscard]] Homography homography(const Lens& lens) const;
    /// The pose that lies `share` of the way to `other`.
    [[nodiscard]] Pose towards(const Pose& other, double share) const;
};

struct PoseFit {
    Pose pose;
    /// The sum of the squared misses, each in standard deviations.
    double cost = 0;
    /// How uncertain the corners are, in pixels.
    double cornerDeviation = 0;
    /// By how much the logarithm of the focal length would change for an even better fit, and the
    /// inverse variance of that.
    double focalChange = 0;
    double focalInformation = 0;
};

/// The pose that explains an alignment's points best. A small or distant card looks much the same
/// tilted either way; then the pose nearer to `previous` is taken.
std::optional<PoseFit> fitPose(const Alignment& alignment, double cardHeight, const Lens& lens,
                               const std::optional<Pose>& previous);

} // namespace orbicard::tracking
