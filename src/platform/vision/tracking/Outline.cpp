#include "platform/vision/tracking/Outline.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <optional>

namespace orbicard::tracking {
namespace {

constexpr int stationsPerEdge = 16;
/// In pixels of the level that shows the card at `tracedSize` or a little more.
constexpr int reach = 8;
constexpr int stationWidth = 7;
constexpr double tracedSize = 120;
constexpr double faintestStep = 6;
constexpr double leastStrength = 0.6;

/// A place on an edge, and what the frame shows across it.
struct Station {
    /// From 0 to 1 along the edge.
    double along;
    cv::Vec2d onCard;
    cv::Vec2d inFrame;
    /// One pixel of the traced level long.
    cv::Vec2d across;
    /// Of the step in brightness at each offset; the strongest has nearly 1.
    std::array<double, 2 * reach + 1> strengths{};

    [[nodiscard]] double strengthAt(int offset) const
    {
        const int index = std::clamp(offset, -reach, reach) + reach;
        return strengths[std::size_t(index)];
    }
};

/// A step smeared by motion is measured across its whole width, which finds its middle.
int halfWidthOfStep(const cv::Vec2d& blur, const cv::Vec2d& across)
{
    return std::max(1, cvRound(std::abs(blur.dot(across)) / across.dot(across) / 2));
}

/// False when the station lies outside the frame.
bool measure(Station& station, const cv::Mat& picture, double step, int half)
{
    const cv::Vec2d across = station.across / step;
    const cv::Vec2d along(-across[1], across[0]);
    const cv::Vec2d centre = station.inFrame / step;
    const int margin = reach + half + stationWidth / 2;
    if (!cv::Rect2d(margin, margin, picture.cols - 2 * margin, picture.rows - 2 * margin)
             .contains(centre))
        return false;

    const cv::Vec2d origin = centre - across * (reach + half) - along * (stationWidth / 2);
    cv::Mat strip;
    cv::warpAffine(picture, strip,
                   cv::Matx23d(across[0], along[0], origin[0], across[1], along[1], origin[1]),
                   {2 * (reach + half) + 1, stationWidth}, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP);
    cv::Mat1d profile;
    cv::reduce(strip, profile, 0, cv::REDUCE_AVG, CV_64F);
    for (int i = 0; double& strength : station.strengths) {
        strength = std::abs(profile(i + 2 * half) - profile(i));
        ++i;
    }
    const double scale = std::hypot(std::ranges::max(station.strengths), faintestStep);
    for (double& strength : station.strengths)
        strength /= scale;
    return true;
}

/// An edge's offsets at its two ends.
struct Line {
    int start = 0;
    int end = 0;
    double strength = 0;

    [[nodiscard]] int offsetAt(const Station& station) const
    {
        return cvRound(start + (end - start) * station.along);
    }
};

/// Clutter has stronger steps here and there, but only the card's edge has one all along.
Line strongestLine(const std::vector<Station>& stations)
{
    Line best;
    for (int start = -reach; start <= reach; ++start) {
        for (int end = -reach; end <= reach; ++end) {
            Line line{start, end};
            for (const Station& station : stations)
                line.strength += station.strengthAt(line.offsetAt(station)) / stationsPerEdge;
            best = std::ranges::max(best, line, {}, &Line::strength);
        }
    }
    return best;
}

/// The top of the parabola through the strongest offset next to `offset` and its neighbours.
std::optional<double> peakNear(const Station& station, int offset)
{
    const int top = std::ranges::max({offset, offset - 1, offset + 1}, {},
                                     [&](int each) { return station.strengthAt(each); });
    const double before = station.strengthAt(top) - station.strengthAt(top - 1);
    const double after = station.strengthAt(top) - station.strengthAt(top + 1);
    if (station.strengthAt(top) < leastStrength || before <= 0 || after <= 0)
        return std::nullopt;
    return top + (before - after) / (before + after) / 2;
}

} // namespace

std::vector<Correspondence> traceOutline(const Pyramid& frame, const Homography& homography,
                                         double cardHeight, const cv::Vec2d& blur)
{
    const int level = visiblePart(cardHeight, homography, frame.size()).levelFor(tracedSize);
    const double step = Pyramid::step(level);
    const Quad corners = cardCorners(cardHeight);
    std::vector<Correspondence> points;
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const cv::Vec2d& from = corners[edge];
        const cv::Vec2d& to = corners[(edge + 1) % corners.size()];
        const cv::Vec2d direction = cv::normalize(map(homography, to) - map(homography, from));
        const cv::Vec2d normal(direction[1], -direction[0]);
        const int half = halfWidthOfStep(blur, normal * step);

        std::vector<Station> stations;
        for (int i = 0; i < stationsPerEdge; ++i) {
            const double along = (i + 1.0) / (stationsPerEdge + 1);
            const cv::Vec2d onCard = from + (to - from) * along;
            Station station{along, onCard, map(homography, onCard), normal * step};
            if (measure(station, frame.level(level), step, half))
                stations.push_back(station);
        }
        const Line line = strongestLine(stations);
        if (line.strength < leastStrength)
            continue;
        const double deviation = step * (0.3 + 0.2 * half);
        for (const Station& station : stations) {
            if (const auto offset = peakNear(station, line.offsetAt(station))) {
                points.push_back({station.onCard, station.inFrame + station.across * *offset,
                                  normal * normal.t() * (1 / (deviation * deviation))});
            }
        }
    }
    return points;
}

} // namespace orbicard::tracking
