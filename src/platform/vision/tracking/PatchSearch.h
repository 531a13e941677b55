#pragma once

#include "platform/vision/tracking/Overlay.h"

namespace orbicard::tracking {

struct RoughCorrection {
    /// Affine; takes where the card was expected to where it is, both in frame pixels.
    Homography motion;
    /// From 0 to 1: how well the patches look like the frame there.
    double likeness;
};

/// Tries every shift of every patch within reach, and picks the motion of the whole card that the
/// most patches fit. It copes with errors that are too large to slide down from.
std::optional<RoughCorrection> searchPatches(const Overlay& overlay, const cv::Vec2d& blur);

} // namespace orbicard::tracking
