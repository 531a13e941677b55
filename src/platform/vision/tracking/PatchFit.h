#pragma once

#include "platform/vision/tracking/Alignment.h"
#include "platform/vision/tracking/Overlay.h"

namespace orbicard::tracking {

/// Locates about `patchCount` patches to a fraction of a pixel and fits the card to those that
/// agree. The overlay must be right to within two or three of its pixels.
std::optional<Alignment> fitPatches(const Overlay& overlay, const cv::Vec2d& blur, int patchCount);

} // namespace orbicard::tracking
