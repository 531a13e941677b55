/*
 * Finds a rough motion of the whole card from small patches, each of which is compared with the
 * frame once, at every shift within reach. The scores are kept as tables, so a candidate motion is
 * judged by lookups alone. Candidates come in a fixed order: no motion, each patch's own best
 * shift, affine fits to random triples, then two refits around the leader. All of this happens in
 * overlay pixels, and the winner is turned into frame pixels at the end.
 */
#include "platform/vision/tracking/PatchSearch.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace orbicard::tracking {
namespace {

constexpr int patchCount = 64;
constexpr std::size_t leastPatches = 4;
constexpr int triplesTried = 100;
constexpr int reach = Patch::searchReach;

struct Response {
    cv::Vec2d centre;
    Patch::Scores scores;
    cv::Vec2d bestShift;

    /// Cubed, so that a few good fits outweigh many poor ones.
    double likenessUnder(const Homography& motion) const
    {
        const cv::Vec2d shift = map(motion, centre) - centre;
        // Written as a negation so that a shift that is not a number is refused too. Anything
        // below reach + 0.5 rounds to at most reach, which keeps both indices within 0 to 2 *
        // reach.
        if (!(std::abs(shift[0]) < reach + 0.5 && std::abs(shift[1]) < reach + 0.5))
            return 0;
        const double score = scores(cvRound(shift[1]) + reach, cvRound(shift[0]) + reach);
        // One patch at 0.9 counts 0.729, more than three at 0.5, which make 0.375 together.
        return score > 0 ? score * score * score : 0;
    }

    /// The best whole shift within `radius` of `shift`.
    cv::Vec2d peakNear(const cv::Vec2d& shift, int radius) const
    {
        // The start itself must lie inside the table, because only the loops are clamped. Ties
        // keep the start.
        const cv::Point from(cvRound(shift[0]) + reach, cvRound(shift[1]) + reach);
        cv::Point best = from;
        for (int y = std::max(from.y - radius, 0); y <= std::min(from.y + radius, 2 * reach); ++y) {
            for (int x = std::max(from.x - radius, 0); x <= std::min(from.x + radius, 2 * reach);
                 ++x) {
                if (scores(y, x) > scores(best.y, best.x))
                    best = {x, y};
            }
        }
        return cv::Vec2d(best.x - reach, best.y - reach);
    }
};

cv::Mat inverseNorms(const cv::Mat& seen)
{
    constexpr double noiseEnergy = 1.0 * Patch::area;
    const cv::Size square(Patch::side, Patch::side);
    cv::Mat sums, squares, norms;
    cv::boxFilter(seen, sums, CV_32F, square, {0, 0}, false);
    cv::sqrBoxFilter(seen, squares, CV_32F, square, {0, 0}, false);
    // The energy about the mean is the sum of squares less the squared sum over the area. Rounding
    // can push it below zero, hence the maximum, and the added noise keeps a flat square from
    // dividing by zero.
    cv::sqrt(cv::max(squares - sums.mul(sums, 1.0 / Patch::area), 0) + noiseEnergy, norms);
    return 1 / norms;
}

/// Least squares over pairs of points. It leans a little to no stretch at all, so that points in
/// a row, or just one, still give an answer.
class AffineFit {
public:
    void add(const cv::Vec2d& point, const cv::Vec2d& shift, double weight = 1)
    {
        const cv::Vec3d from(point[0], point[1], 1);
        m_normal += from * from.t() * weight;
        m_sums += from * shift.t() * weight;
    }

    Homography solve() const
    {
        // The unknowns describe the shift, not the destination, so the identity is added to get
        // the motion.
        const cv::Matx32d rows = m_normal.solve(m_sums, cv::DECOMP_LU);
        return affine(cv::Matx22d::eye() + rows.get_minor<2, 2>(0, 0).t(),
                      {rows(2, 0), rows(2, 1)});
    }

private:
    cv::Matx33d m_normal = cv::Matx33d::diag({30, 30, 1e-6});
    cv::Matx32d m_sums;
};

Homography refitted(const std::vector<Response>& responses, const Homography& motion)
{
    AffineFit fit;
    for (const Response& response : responses) {
        // A positive likeness also proves that the shift is within the table, as `peakNear` needs.
        // If no patch qualifies, the fit yields the identity.
        if (const double likeness = response.likenessUnder(motion); likeness > 0) {
            const cv::Vec2d shift = map(motion, response.centre) - response.centre;
            fit.add(response.centre, response.peakNear(shift, 1), likeness);
        }
    }
    return fit.solve();
}

} // namespace

std::optional<RoughCorrection> searchPatches(const Overlay& overlay, const cv::Vec2d& blur)
{
    const std::vector<Patch> patches = overlay.patches(blur, patchCount);
    if (patches.size() < leastPatches)
        return std::nullopt;
    const cv::Mat norms = inverseNorms(overlay.seen());
    std::vector<Response> responses;
    responses.reserve(patches.size());
    for (const Patch& patch : patches) {
        Response& response =
            responses.emplace_back(patch.centre(), patch.search(overlay.seen(), norms));
        response.bestShift = response.peakNear({}, reach);
    }

    RoughCorrection best{Homography::eye(), 0};
    const auto consider = [&](const Homography& motion) {
        double sum = 0;
        for (const Response& response : responses)
            sum += response.likenessUnder(motion);
        if (const double likeness = sum / double(responses.size()); likeness > best.likeness)
            best = {motion, likeness};
    };
    consider(Homography::eye());
    for (const Response& response : responses)
        consider(translation(response.bestShift));
    // The default seed is fixed, so equal input gives equal triples.
    cv::RNG random;
    for (int i = 0; i < triplesTried; ++i) {
        AffineFit fit;
        for (int corner = 0; corner < 3; ++corner) {
            // A patch may be drawn twice; the fit's built-in lean still makes it solvable.
            const Response& response = responses[random(unsigned(responses.size()))];
            fit.add(response.centre, response.bestShift);
        }
        consider(fit.solve());
    }
    for (int i = 0; i < 2; ++i)
        consider(refitted(responses, best.motion));

    // Goes from frame to overlay pixels, applies the motion there and goes back.
    best.motion = overlay.placement() * best.motion * overlay.placement().inv();
    return best;
}

} // namespace orbicard::tracking
