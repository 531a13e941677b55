#include "platform/vision/tracking/Candidates.h"

#include <opencv2/calib3d.hpp>

#include <algorithm>

namespace orbicard::tracking {
namespace {

constexpr std::size_t seedsPerTarget = 80;
constexpr int groupsPerTarget = 3;
constexpr std::size_t smallestGroup = 2;
constexpr std::size_t smallestGroupForPerspective = 10;

/// One match's opinion of how the card lies in the frame.
struct Vote {
    explicit Vote(const FeatureMatch& match)
        : onCard(match.onCard->position),
          inFrame(match.inFrame.position),
          stretch(match.inFrame.axes * match.onCard->axes.inv()),
          pixel(float(std::sqrt(cv::determinant(match.inFrame.axes)))),
          weight(1.5F - float(match.distance) / 50)
    {
    }

    bool agreesWith(const Vote& other) const
    {
        constexpr float stretchTolerance = 0.45F;
        constexpr float reachTolerance = 0.25F;
        constexpr float pixelTolerance = 4;
        const cv::Matx22f difference = other.stretch - stretch;
        if (difference.dot(difference) > stretchTolerance * stretchTolerance * stretch.dot(stretch))
            return false;
        const cv::Vec2f reach = (stretch + other.stretch) * (other.onCard - onCard) * 0.5F;
        return cv::norm(inFrame + reach - other.inFrame) <
               reachTolerance * cv::norm(reach) + pixelTolerance * pixel;
    }

    cv::Vec2f onCard;
    cv::Vec2f inFrame;
    cv::Matx22f stretch;
    /// The size in the frame of a pixel of the feature's pyramid level.
    float pixel;
    float weight;
};

struct Group {
    std::size_t target;
    /// The seed comes first.
    std::vector<Vote> votes;
    double support = 0;
};

/// Takes the best-supported group out of `votes`, which are sorted by falling weight.
Group takeBestGroup(std::size_t target, std::vector<Vote>& votes)
{
    Group group{target};
    const Vote* bestSeed = &votes.front();
    for (const Vote& seed : std::span(votes).first(std::min(votes.size(), seedsPerTarget))) {
        double support = 0;
        for (const Vote& vote : votes)
            support += seed.agreesWith(vote) ? vote.weight : 0;
        if (support > group.support) {
            group.support = support;
            bestSeed = &seed;
        }
    }
    const Vote seed = *bestSeed;
    votes.erase(votes.begin() + (bestSeed - votes.data()));
    const auto agrees = [&](const Vote& vote) { return seed.agreesWith(vote); };
    group.votes.push_back(seed);
    std::ranges::copy_if(votes, std::back_inserter(group.votes), agrees);
    std::erase_if(votes, agrees);
    return group;
}

/// A robust fit in which each vote's own stretch counts too, so a few votes in a row are enough.
Homography fitAffine(const std::vector<Vote>& votes)
{
    constexpr double patchReach = 12;
    const Vote& seed = votes.front();
    Homography fit = affine(seed.stretch, seed.inFrame - seed.stretch * seed.onCard);
    for (const double tolerance : {16.0, 8.0, 4.0, 3.0}) {
        cv::Matx33d normal;
        cv::Matx32d sums;
        const auto add = [&](const cv::Vec3d& from, const cv::Vec2d& to, double weight) {
            normal += from * from.t() * weight;
            sums += from * to.t() * weight;
        };
        for (const Vote& vote : votes) {
            const double miss =
                cv::norm(map(fit, vote.onCard) - cv::Vec2d(vote.inFrame)) / vote.pixel / tolerance;
            const double weight = vote.weight / std::pow(1 + miss * miss, 2);
            add({vote.onCard[0], vote.onCard[1], 1}, vote.inFrame, weight);
            const double arm = patchReach * vote.pixel / cv::norm(vote.stretch);
            add({arm, 0, 0}, cv::Matx22d(vote.stretch) * cv::Vec2d(arm, 0), weight);
            add({0, arm, 0}, cv::Matx22d(vote.stretch) * cv::Vec2d(0, arm), weight);
        }
        const cv::Matx32d rows = normal.solve(sums, cv::DECOMP_LU);
        fit = affine(rows.get_minor<2, 2>(0, 0).t(), {rows(2, 0), rows(2, 1)});
    }
    return fit;
}

Homography fit(const std::vector<Vote>& votes)
{
    if (votes.size() >= smallestGroupForPerspective) {
        constexpr double tolerance = 2.5;
        constexpr int rounds = 200;
        std::vector<cv::Vec2f> onCard, inFrame;
        for (const Vote& vote : votes) {
            onCard.push_back(vote.onCard);
            inFrame.push_back(vote.inFrame);
        }
        cv::Mat inliers;
        const cv::Mat found = cv::findHomography(onCard, inFrame, cv::RANSAC,
                                                 tolerance * votes.front().pixel, inliers, rounds);
        if (!found.empty() && std::size_t(cv::countNonZero(inliers)) >= smallestGroupForPerspective)
            return found;
    }
    return fitAffine(votes);
}

/// The best supported first.
std::vector<Group> bestGroups(std::vector<FeatureMatch> matches, int perTarget, std::size_t count)
{
    std::ranges::stable_sort(matches, {}, [](const FeatureMatch& match) {
        return std::pair(match.target, match.distance);
    });

    std::vector<Group> groups;
    for (auto first = matches.begin(); first != matches.end();) {
        const std::size_t target = first->target;
        const auto last =
            std::ranges::upper_bound(first, matches.end(), target, {}, &FeatureMatch::target);
        std::vector<Vote> votes(first, last);
        first = last;
        for (int i = 0; i < perTarget && votes.size() >= smallestGroup; ++i) {
            Group group = takeBestGroup(target, votes);
            if (group.votes.size() < smallestGroup)
                break;
            groups.push_back(std::move(group));
        }
    }

    std::ranges::stable_sort(groups, std::greater(), &Group::support);
    groups.resize(std::min(groups.size(), count));
    return groups;
}

} // namespace

std::vector<Candidate> electCandidates(std::vector<FeatureMatch> matches, std::size_t count)
{
    std::vector<Candidate> candidates;
    for (const Group& group : bestGroups(std::move(matches), groupsPerTarget, count))
        candidates.push_back({group.target, fit(group.votes), group.support});
    return candidates;
}

std::vector<std::size_t> electTargets(std::vector<FeatureMatch> matches, std::size_t count)
{
    std::vector<std::size_t> targets;
    for (const Group& group : bestGroups(std::move(matches), 1, count))
        targets.push_back(group.target);
    return targets;
}

} // namespace orbicard::tracking
