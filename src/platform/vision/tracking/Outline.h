#pragma once

#include "platform/vision/tracking/Alignment.h"
#include "platform/vision/tracking/Pyramid.h"

namespace orbicard::tracking {

/// Points on those of the card's four edges that show as straight lines near where `homography`
/// puts them. They pin down a card whose picture has all its detail in one place. Each says nothing
/// along its edge.
std::vector<Correspondence> traceOutline(const Pyramid& frame, const Homography& homography,
                                         double cardHeight, const cv::Vec2d& blur);

} // namespace orbicard::tracking
