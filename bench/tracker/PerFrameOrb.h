#pragma once

#include "support/vision/Studio.h"

#include <opencv2/features2d.hpp>

#include <optional>

namespace orbicard::bench {

/// The textbook way, as a yardstick: on every frame 1000 ORB features, matched against the one
/// card's by brute force, and a homography by RANSAC.
class PerFrameOrb {
public:
    explicit PerFrameOrb(const QImage& card);

    [[nodiscard]] std::optional<Studio::Corners> locate(const QImage& frame) const;

private:
    cv::Ptr<cv::ORB> m_orb = cv::ORB::create(1000);
    cv::Size m_cardSize;
    std::vector<cv::KeyPoint> m_keyPoints;
    cv::Mat m_descriptors;
};

} // namespace orbicard::bench
