#pragma once

#include "platform/vision/tracking/Features.h"

#include <QString>

#include <stdexcept>

namespace orbicard::tracking {

/// Why a picture or a file gives no target.
struct BadTarget : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What an `ImageTarget` holds.
struct TargetData {
    static constexpr int longestSide = 512;
    static constexpr int shortestSide = 32;

    QString uid;
    QString name;
    /// In card widths. More exact than the scaled picture's proportions.
    double height = 1;
    /// 8-bit grey, within the limits above.
    cv::Mat picture;
    /// Of the card seen from many distances and angles, in card coordinates.
    std::vector<Feature> features;

    /// Throws `BadTarget`.
    static TargetData fromPicture(const cv::Mat& grey);

    /// Takes the picture's pixels to card coordinates.
    [[nodiscard]] Homography cardFromPicture() const;
};

} // namespace orbicard::tracking
