#include "platform/vision/tracking/Detector.h"

#include "platform/vision/tracking/Candidates.h"

#include <opencv2/imgproc.hpp>

namespace orbicard::tracking {
namespace {

/// Frames are searched at about this many pixels, whatever the camera delivers.
constexpr double searchArea = 1280 * 720;
constexpr double mostEnlargement = 1.5;
/// For each level of the searched pyramid, the side of the square that yields one feature.
constexpr std::array cellSizes{16, 12, 10, 8};
constexpr std::size_t candidatesTried = 6;
/// Once a card is confirmed, only rivals with this share of its votes are still worth a look.
constexpr double rivalSupport = 0.3;

cv::Mat atSearchSize(const Pyramid& frame)
{
    const cv::Mat& picture = frame.level(0);
    const double scale = std::min(std::sqrt(searchArea / double(picture.total())), mostEnlargement);
    if (std::abs(scale - 1) < 0.15)
        return picture;
    const cv::Size size(std::max(1, cvRound(picture.cols * scale)),
                        std::max(1, cvRound(picture.rows * scale)));
    cv::Mat result;
    cv::resize(picture, result, size, 0, 0, scale < 0.5 ? cv::INTER_AREA : cv::INTER_LINEAR);
    return result;
}

} // namespace

Detector::Detector(std::vector<ImageTarget> targets)
    : m_targets(std::move(targets)), m_index(m_targets)
{
}

std::optional<Detection> Detector::detect(const Pyramid& frame) const
{
    if (m_targets.empty() || frame.size().empty())
        return std::nullopt;
    const Pyramid searched(atSearchSize(frame));
    std::vector<FeatureMatch> matches;
    const auto addMatches = [&](int level, const cv::Mat& picture) {
        const Homography placement =
            resizing(searched.size(), frame.size()) * scaling(Pyramid::step(level));
        const std::vector<FeatureMatch> found =
            m_index.match(extractFeatures(picture, cellSizes[std::size_t(level)], placement));
        matches.insert(matches.end(), found.begin(), found.end());
    };

    // The small levels are cheap, suffer least from blur and are enough for all but distant cards.
    for (int level = 1; level < std::ssize(cellSizes); ++level)
        addMatches(level, searched.level(level));
    if (auto detection = confirm(matches, frame))
        return detection;

    cv::Mat denoised;
    cv::GaussianBlur(searched.level(0), denoised, {3, 3}, 0);
    addMatches(0, denoised);
    return confirm(matches, frame);
}

std::optional<Detection> Detector::confirm(const std::vector<FeatureMatch>& matches,
                                           const Pyramid& frame) const
{
    std::optional<Detection> best;
    double leastSupport = 0;
    for (const Candidate& candidate : electCandidates(matches, candidatesTried)) {
        if (candidate.support < leastSupport)
            break;
        const ImageTarget& target = m_targets[candidate.target];
        auto alignment = Aligner(target.data()).align(frame, {candidate.homography});
        if (!alignment || !alignment->provesCard())
            continue;
        leastSupport = std::max(leastSupport, rivalSupport * candidate.support);
        if (!best || alignment->agreement > best->alignment.agreement)
            best = Detection{target, std::move(*alignment)};
    }
    return best;
}

} // namespace orbicard::tracking
