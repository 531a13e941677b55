/*
 * Finds one known card in a frame, from scratch each time. The constructor describes a rescaled
 * copy of the card; locate() describes the frame, pairs the two, fits a homography and sends the
 * copy's outline through it, so the corners come out in frame pixels. It gives nothing when too
 * few pairs agree.
 */
#include "tracker/PerFrameOrb.h"

#include "platform/vision/tracking/Pyramid.h"

#include <opencv2/calib3d.hpp>

namespace orbicard::bench {

PerFrameOrb::PerFrameOrb(const QImage& card)
{
    const QImage scaled = card.scaled(512, 512, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_cardSize = {scaled.width(), scaled.height()};
    m_orb->detectAndCompute(tracking::greyPixels(scaled), cv::noArray(), m_keyPoints,
                            m_descriptors);
}

std::optional<Studio::Corners> PerFrameOrb::locate(const QImage& frame) const
{
    constexpr float distinctness = 0.8F;
    constexpr int leastInliers = 15;

    std::vector<cv::KeyPoint> keyPoints;
    cv::Mat descriptors;
    m_orb->detectAndCompute(tracking::greyPixels(frame), cv::noArray(), keyPoints, descriptors);
    // The ratio test reads two neighbours for each frame feature, so the card must have at least
    // two.
    if (descriptors.empty() || m_descriptors.rows < 2)
        return std::nullopt;
    std::vector<std::vector<cv::DMatch>> matches;
    cv::BFMatcher(cv::NORM_HAMMING).knnMatch(descriptors, m_descriptors, matches, 2);

    std::vector<cv::Point2f> onCard, inFrame;
    for (const auto& nearest : matches) {
        // At distances of 30 and 48, 30 < 38.4 keeps the pair; 40 and 48 are too alike to tell
        // apart.
        if (nearest[0].distance < distinctness * nearest[1].distance) {
            onCard.push_back(m_keyPoints[std::size_t(nearest[0].trainIdx)].pt);
            inFrame.push_back(keyPoints[std::size_t(nearest[0].queryIdx)].pt);
        }
    }
    if (std::ssize(onCard) < leastInliers)
        return std::nullopt;
    cv::Mat inliers;
    const cv::Mat homography = cv::findHomography(onCard, inFrame, cv::RANSAC, 3, inliers);
    if (homography.empty() || cv::countNonZero(inliers) < leastInliers)
        return std::nullopt;

    // Pixel centres lie at whole numbers, so the card's outer edge is half a pixel beyond the
    // first and last.
    const double right = m_cardSize.width - 0.5;
    const double bottom = m_cardSize.height - 0.5;
    std::vector<cv::Point2d> corners{{-0.5, -0.5}, {right, -0.5}, {right, bottom}, {-0.5, bottom}};
    cv::perspectiveTransform(corners, corners, homography);
    Studio::Corners result;
    std::ranges::transform(corners, result.begin(), [](auto& at) { return QPointF(at.x, at.y); });
    return result;
}

} // namespace orbicard::bench
