#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <optional>

namespace orbicard::tracking {

/// A small square of a card's expected look, which finds itself in a frame. Brightness, contrast
/// and an even slope of light are factored out, so exposure, shading and glare do not move it.
/// All pictures are 32-bit float.
class Patch {
public:
    static constexpr int side = 12;
    static constexpr int area = side * side;
    /// From the top left pixel to the centre.
    static constexpr double halfSpan = (side - 1) / 2.0;
    /// How far `locate` and `search` look, in pixels; pictures need `margin` around the patch.
    static constexpr int locateReach = 4;
    static constexpr int searchReach = 7;
    static constexpr int margin = searchReach + 2;

    struct Location {
        cv::Vec2d shift;
        double correlation;
        /// The inverse covariance of `shift`. Along an edge it is next to nothing.
        cv::Matx22d information;
    };

    /// The correlation at every whole shift, by row and column, no shift in the middle.
    using Scores = cv::Matx<float, 2 * searchReach + 1, 2 * searchReach + 2>;

    Patch(const cv::Mat& expected, cv::Point topLeft);

    [[nodiscard]] cv::Point topLeft() const { return m_topLeft; }
    [[nodiscard]] cv::Vec2d centre() const
    {
        return {m_topLeft.x + halfSpan, m_topLeft.y + halfSpan};
    }
    /// The standard deviation, in grey levels.
    [[nodiscard]] double contrast() const { return std::sqrt(m_energy / area); }

    /// With the frame at the patch's own place, from -1 to 1.
    [[nodiscard]] double correlation(const cv::Mat& frame) const;

    /// Slides to the best fit nearby, to a fraction of a pixel (Lucas-Kanade).
    [[nodiscard]] std::optional<Location> locate(const cv::Mat& frame) const;

    /// Tries every whole shift. `inverseNorms` holds, for the patch-sized square whose top left is
    /// each pixel of the frame, one over the root of its squared deviations.
    [[nodiscard]] Scores search(const cv::Mat& frame, const cv::Mat& inverseNorms) const;

private:
    using Values = std::array<float, area>;

    cv::Point m_topLeft;
    Values m_values;
    Values m_slopeX;
    Values m_slopeY;
    double m_energy;
};

} // namespace orbicard::tracking
