/*
 * Turns feature matches into guesses of which targets are in the frame and where. `bestGroups`
 * splits the matches by target, makes each one a `Vote` and lets a `Ballot` pull out groups that
 * agree on a placement; the groups of all targets are then ranked together by support and cut to
 * the wanted count. `electCandidates` fits a homography to each remaining group, while
 * `electTargets` takes one group per target and needs no fit.
 */
#include "platform/vision/tracking/Candidates.h"

#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <ranges>

namespace orbicard::tracking {
namespace {

constexpr std::size_t seedsPerTarget = 80;
constexpr int groupsPerTarget = 3;
constexpr std::size_t smallestGroup = 2;
// Smaller groups get an affine map, which has six unknowns where a homography has eight.
constexpr std::size_t smallestGroupForPerspective = 10;

/// One match's opinion of how the card lies in the frame.
struct Vote {
    // Undoing the feature's shape on the card and applying its shape in the frame gives `stretch`,
    // the local linear map from card to frame. The weight falls with the match's distance: 1.5 at
    // 0, 1 at 25 and 0.5 at 50.
    explicit Vote(const FeatureMatch& match)
        : onCard(match.onCard->position),
          inFrame(match.inFrame.position),
          stretch(match.inFrame.axes * match.onCard->axes.inv()),
          pixel(float(std::sqrt(cv::determinant(match.inFrame.axes)))),
          weight(1.5F - float(match.distance) / 50)
    {
    }

    // Votes agree when their stretches are alike and the mean stretch leads from this vote's place
    // to the other's. For features 100 frame pixels apart and a `pixel` of 2, the miss must stay
    // below 25 + 8 = 33. The tolerances come from this vote, so the relation need not be
    // symmetric.
    bool agreesWith(const Vote& other) const
    {
        constexpr float stretchTolerance = 0.45F;
        constexpr float reachTolerance = 0.25F;
        constexpr float pixelTolerance = 4;
        const cv::Matx22f difference = other.stretch - stretch;
        // Both sides are squared: the matrices may differ by up to 45 % of this one's norm.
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

/// The votes for one target, from which the best-supported groups are taken one after another.
/// Whom a seed agrees with is worked out once, however many groups it competes for.
class Ballot {
public:
    /// `votes` are sorted by falling weight.
    explicit Ballot(std::vector<Vote> votes)
        : m_votes(std::move(votes)),
          m_isTaken(m_votes.size()),
          m_agreements(m_votes.size()),
          m_remaining(m_votes.size())
    {
    }

    [[nodiscard]] std::size_t remaining() const { return m_remaining; }

    Group takeBestGroup(std::size_t target)
    {
        Group group{target};
        const auto untaken = [&](std::size_t vote) { return !m_isTaken[vote]; };
        // The votes are sorted, so these are the heaviest ones still free.
        auto seeds = std::views::iota(std::size_t(0), m_votes.size()) |
                     std::views::filter(untaken) | std::views::take(seedsPerTarget);
        // Needs at least one free vote, which the caller ensures through `remaining`.
        std::size_t bestSeed = seeds.front();
        for (const std::size_t seed : seeds) {
            const std::vector<char>& agrees = agreements(seed);
            double support = 0;
            for (std::size_t vote = 0; vote < m_votes.size(); ++vote)
                support += agrees[vote] && !m_isTaken[vote] ? m_votes[vote].weight : 0;
            if (support > group.support) {
                group.support = support;
                bestSeed = seed;
            }
        }
        const std::vector<char>& agrees = agreements(bestSeed);
        // The seed goes in ahead of the others because `fitAffine` starts from the front vote.
        // Once taken, it is passed over by the loop below.
        take(group, bestSeed);
        for (std::size_t vote = 0; vote < m_votes.size(); ++vote) {
            if (agrees[vote] && !m_isTaken[vote])
                take(group, vote);
        }
        return group;
    }

private:
    // Filled on first use. The answers stay valid from group to group because they depend on the
    // votes alone, not on which are taken; that is why callers test `m_isTaken` themselves.
    const std::vector<char>& agreements(std::size_t seed)
    {
        std::vector<char>& agrees = m_agreements[seed];
        if (agrees.empty()) {
            agrees.reserve(m_votes.size());
            for (const Vote& vote : m_votes)
                agrees.push_back(m_votes[seed].agreesWith(vote));
        }
        return agrees;
    }

    void take(Group& group, std::size_t vote)
    {
        group.votes.push_back(m_votes[vote]);
        m_isTaken[vote] = true;
        --m_remaining;
    }

    std::vector<Vote> m_votes;
    std::vector<char> m_isTaken;
    /// For each seed that has been weighed, whether it agrees with each vote.
    std::vector<std::vector<char>> m_agreements;
    std::size_t m_remaining;
};

/// A robust fit in which each vote's own stretch counts too, so a few votes in a row are enough.
Homography fitAffine(const std::vector<Vote>& votes)
{
    constexpr double patchReach = 12;
    const Vote& seed = votes.front();
    // Starts from the seed's own opinion, with the offset that puts its card point exactly on its
    // frame point.
    Homography fit = affine(seed.stretch, seed.inFrame - seed.stretch * seed.onCard);
    // Each round solves a weighted least-squares problem around the last fit. Misses are measured
    // in pixels of the vote's pyramid level, and as the tolerance narrows, strays lose their say:
    // a miss of twice the tolerance leaves 1 / (1 + 4)² = 0.04 of the weight.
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
            // The stretch enters as two directions whose third coordinate is 0, which leaves the
            // offset out. Without them, points on one line would make the system singular. The
            // arm's length keeps each direction within 12 level pixels in the frame.
            const double arm = patchReach * vote.pixel / cv::norm(vote.stretch);
            add({arm, 0, 0}, cv::Matx22d(vote.stretch) * cv::Vec2d(arm, 0), weight);
            add({0, arm, 0}, cv::Matx22d(vote.stretch) * cv::Vec2d(0, arm), weight);
        }
        const cv::Matx32d rows = normal.solve(sums, cv::DECOMP_LU);
        // The first two rows of the solution are the columns of the linear part, hence the
        // transposition; the third is the offset.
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
        // If RANSAC finds nothing, or fewer than ten votes fit its answer, the affine fit takes
        // over with all the votes.
        if (!found.empty() && std::size_t(cv::countNonZero(inliers)) >= smallestGroupForPerspective)
            return found;
    }
    return fitAffine(votes);
}

/// The best supported first.
std::vector<Group> bestGroups(std::vector<FeatureMatch> matches, int perTarget, std::size_t count)
{
    // Sorting by target puts each target's matches in one run, and rising distance within it gives
    // the falling weight that `Ballot` expects.
    std::ranges::stable_sort(matches, {}, [](const FeatureMatch& match) {
        return std::pair(match.target, match.distance);
    });

    std::vector<Group> groups;
    for (auto first = matches.begin(); first != matches.end();) {
        const std::size_t target = first->target;
        const auto last =
            std::ranges::upper_bound(first, matches.end(), target, {}, &FeatureMatch::target);
        Ballot ballot(std::vector<Vote>(first, last));
        first = last;
        for (int i = 0; i < perTarget && ballot.remaining() >= smallestGroup; ++i) {
            Group group = ballot.takeBestGroup(target);
            // A best group that is just its seed ends the search for this target.
            if (group.votes.size() < smallestGroup)
                break;
            groups.push_back(std::move(group));
        }
    }

    std::ranges::stable_sort(groups, std::greater(), &Group::support);
    // Without the minimum, `resize` would add empty groups when there are fewer than `count`, and
    // `fit` reads the front vote.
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
    // One group per target means that no target is listed twice.
    for (const Group& group : bestGroups(std::move(matches), 1, count))
        targets.push_back(group.target);
    return targets;
}

} // namespace orbicard::tracking
