#pragma once

#include "platform/vision/tracking/Patch.h"
#include "platform/vision/tracking/Pyramid.h"
#include "platform/vision/tracking/TargetData.h"

namespace orbicard::tracking {

/// Two pictures of one window of a frame's pyramid level: what the camera saw, and what it would
/// have seen if the card lay exactly where `homography` puts it. Both are 32-bit float.
class Overlay {
public:
    /// `picture` is the pyramid of the target's picture, and `visible` must have an area.
    Overlay(const TargetData& target, const Pyramid& picture, const Pyramid& frame,
            const Homography& homography, const VisiblePart& visible, int level);

    [[nodiscard]] const cv::Mat& seen() const { return m_seen; }
    /// Smeared along `blur`, which is in frame pixels like everything that callers hold.
    [[nodiscard]] cv::Mat expected(const cv::Vec2d& blur) const;

    /// About `count` patches or fewer, spread over those parts of the card that have detail.
    [[nodiscard]] std::vector<Patch> patches(const cv::Vec2d& blur, int count) const;

    /// Whether glare or overexposure has wiped out much of the frame's detail under the patch.
    [[nodiscard]] bool isBurntOut(const Patch& patch) const;

    /// Frame pixels to one of the overlay's.
    [[nodiscard]] double step() const { return m_step; }
    /// Takes the overlay's pixels to the frame's.
    [[nodiscard]] const Homography& placement() const { return m_placement; }
    /// Takes the overlay's pixels to card coordinates.
    [[nodiscard]] const Homography& toCard() const { return m_toCard; }

private:
    [[nodiscard]] bool isOnCard(cv::Point topLeft, double clearance) const;

    double m_step;
    double m_cardHeight;
    double m_cardArea;
    Homography m_placement;
    Homography m_toCard;
    cv::Mat m_seen;
    cv::Mat m_expected;
};

} // namespace orbicard::tracking
