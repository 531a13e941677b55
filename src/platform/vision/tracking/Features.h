#pragma once

#include "platform/vision/tracking/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orbicard::tracking {

using Descriptor = std::array<std::uint64_t, 4>;

/// An ORB feature, placed in card coordinates or in frame pixels.
struct Feature {
    Descriptor descriptor;
    cv::Vec2f position;
    /// Where one pixel along and across the described patch leads. With it, a single matched pair
    /// already tells roughly where the whole card is.
    cv::Matx22f axes;
};

/// The number of bits that differ.
inline int distance(const Descriptor& first, const Descriptor& second)
{
    // Counted by hand: without a processor-specific build, std::popcount is a library call.
    std::uint64_t perByte = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        std::uint64_t bits = first.data()[i] ^ second.data()[i];
        bits -= (bits >> 1) & 0x5555555555555555;
        bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
        perByte += (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0f;
    }
    const std::uint64_t perPair = (perByte + (perByte >> 8)) & 0x00ff00ff00ff00ff;
    return int((perPair * 0x0001000100010001) >> 48);
}

/// Describes the strongest corner in each square of `cellSize` pixels, so that clutter cannot
/// starve a faint card of features. `placement` is affine and takes the picture's pixels to the
/// features' coordinates; a `mask` limits where they may lie.
std::vector<Feature> extractFeatures(const cv::Mat& picture, int cellSize,
                                     const Homography& placement, const cv::Mat& mask = {});

} // namespace orbicard::tracking
