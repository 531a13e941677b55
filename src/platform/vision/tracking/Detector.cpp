#include "platform/vision/tracking/Detector.h"

#include <opencv2/imgproc.hpp>

namespace orbicard::tracking {
namespace {

/// Frames are searched at about this many pixels, whatever the camera delivers.
constexpr double searchArea = 1280 * 720;
constexpr double mostEnlargement = 1.5;
/// For each level of the searched pyramid, the side of the square that yields one feature.
constexpr std::array cellSizes{16, 12, 10, 8};
constexpr std::size_t candidatesTried = 6;
constexpr std::size_t shortlistLength = 20;
/// Once a card is confirmed, only rivals with this share of its votes are still worth a look.
constexpr double rivalSupport = 0.3;
/// Nine in ten chance agreements among clutter have less support than this.
constexpr double chanceSupport = 2.5;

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

std::optional<Detection> Detector::detect(const Pyramid& frame, Reach reach) const
{
    if (m_targets.empty() || frame.size().empty())
        return std::nullopt;
    const Pyramid searched(atSearchSize(frame));
    std::vector<Feature> features;
    std::vector<FeatureMatch> matches;
    const auto addLevel = [&](int level, const cv::Mat& picture) {
        const Homography placement =
            resizing(searched.size(), frame.size()) * scaling(Pyramid::step(level));
        const auto found = extractFeatures(picture, cellSizes[std::size_t(level)], placement);
        std::ranges::copy(found, std::back_inserter(features));
        std::ranges::copy(m_index.match(found), std::back_inserter(matches));
    };

    // The small levels are cheap, suffer least from blur and are enough for all but distant cards.
    for (int level = 1; level < std::ssize(cellSizes); ++level)
        addLevel(level, searched.level(level));
    if (reach == Reach::Near) {
        // Clutter agrees with a target by chance about this much. A near card that is still too
        // faint to stand out from it waits for the next frame's farther look.
        auto candidates = electCandidates(matches, candidatesTried);
        std::erase_if(candidates, [](const Candidate& c) { return c.support < chanceSupport; });
        return confirm(candidates, frame);
    }
    if (reach == Reach::All) {
        if (auto detection = confirm(electCandidates(matches, candidatesTried), frame))
            return detection;
    }

    cv::Mat denoised;
    cv::GaussianBlur(searched.level(0), denoised, {3, 3}, 0);
    addLevel(0, denoised);
    if (m_targets.size() <= shortlistLength)
        return confirm(electCandidates(matches, candidatesTried), frame);

    // A large index misses many of a faint card's matches, so the likeliest targets get a second
    // look on their own.
    std::vector<ImageTarget> shortlist;
    for (const std::size_t target : electTargets(matches, shortlistLength))
        shortlist.push_back(m_targets[target]);
    const Detector closer(std::move(shortlist));
    return closer.confirm(electCandidates(closer.m_index.match(features), candidatesTried), frame);
}

std::optional<Detection> Detector::confirm(const std::vector<Candidate>& candidates,
                                           const Pyramid& frame) const
{
    std::optional<Detection> best;
    double leastSupport = 0;
    for (const Candidate& candidate : candidates) {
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
