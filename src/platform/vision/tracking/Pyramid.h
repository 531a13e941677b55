#pragma once

#include <opencv2/core.hpp>

#include <deque>

class QImage;

namespace orbicard::tracking {

/// The picture as 8-bit grey, transparent parts white like paper. Where no conversion is needed
/// the result borrows the picture's pixels.
cv::Mat greyPixels(const QImage& picture);

/// A grey picture and its halvings, each made when first asked for. Pixel `p` of level `n` lies at
/// `p * 2^n` in level 0. Not for several threads.
class Pyramid {
public:
    explicit Pyramid(cv::Mat picture) { m_levels.push_back(std::move(picture)); }

    [[nodiscard]] const cv::Mat& level(int index) const;
    [[nodiscard]] cv::Size size() const { return m_levels.front().size(); }

    /// Pixels of level 0 to one pixel of this level.
    static double step(int index) { return std::ldexp(1.0, index); }

private:
    mutable std::deque<cv::Mat> m_levels;
};

} // namespace orbicard::tracking
