#pragma once

#include "platform/vision/tracking/Overlay.h"

namespace orbicard::tracking {

/// The smear, in frame pixels, that makes a well-placed overlay look most like the frame.
/// `travel` is how far the card has moved since the frame before, where that is known.
cv::Vec2d estimateBlur(const Overlay& overlay, const std::optional<cv::Vec2d>& travel);

} // namespace orbicard::tracking
