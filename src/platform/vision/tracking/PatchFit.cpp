/*
 * Corrects an expected card position by finding many patches of the overlay in the frame and
 * fitting one small homography to their shifts. Each patch is first located by itself, then the
 * robust fit decides on the common motion, and then each patch is judged by whether it follows
 * that motion. Those that agree become correspondences between card and frame. Agreeing and
 * failing patches together yield the figures by which callers can judge the alignment, and these
 * need at least one agreeing patch to be defined.
 */
#include "platform/vision/tracking/PatchFit.h"

#include <opencv2/imgproc.hpp>

namespace orbicard::tracking {
namespace {

constexpr std::size_t leastPatches = 5;
constexpr double usableCorrelation = 0.5;
constexpr double agreeingCorrelation = 0.7;
/// In the overlay's pixels.
constexpr double agreeingMiss = 0.8;
/// In squared standard deviations.
constexpr double usualSquaredMiss = 9;

struct Measurement {
    cv::Vec2d centre;
    /// Patches that drown in a camera's noise or in glare say less by failing.
    double importance;
    // Empty when the patch was not found or correlated too weakly.
    std::optional<Patch::Location> location;
    // Stays false until `fitPatches` has the common motion to compare with.
    bool agrees = false;
};

/// How far a patch was found from `shift`, not counting any slide along an edge.
double missFrom(const Patch::Location& location, const cv::Vec2d& shift)
{
    // Dividing by the information's norm turns the result from standard deviations into roughly
    // pixels. For a patch on an edge, a miss across the edge counts almost in full and one along
    // it hardly at all.
    const cv::Vec2d miss = location.shift - shift;
    return std::sqrt(miss.dot(location.information * miss) / cv::norm(location.information));
}

std::vector<Measurement> measure(const Overlay& overlay, const std::vector<Patch>& patches)
{
    constexpr double faintContrast = 5;
    constexpr double burntOutImportance = 0.2;
    std::vector<Measurement> measurements;
    measurements.reserve(patches.size());
    for (const Patch& patch : patches) {
        auto location = patch.locate(overlay.seen());
        if (location && location->correlation < usableCorrelation)
            location.reset();
        // A contrast of 5 gives 0.5, and one of 15 gives 0.9.
        double importance = 1 / (1 + std::pow(faintContrast / patch.contrast(), 2));
        // Glare excuses a failure, but a patch that matches well in spite of it keeps its full
        // importance.
        if ((!location || location->correlation < agreeingCorrelation) && overlay.isBurntOut(patch))
            importance *= burntOutImportance;
        measurements.push_back({patch.centre(), importance, location});
    }
    return measurements;
}

/// The small homography that explains the shifts, by least squares that drop outliers step by step.
Homography fitMotion(const std::vector<Measurement>& measurements, cv::Size overlaySize)
{
    using Parameters = cv::Vec<double, 8>;
    // Brings places to between about -1 and 1, so that the inertia means the same for an overlay
    // of any size.
    const double radius = std::max(overlaySize.width, overlaySize.height) / 2.0;
    const cv::Vec2d middle(overlaySize.width / 2.0, overlaySize.height / 2.0);
    // What the patches leave open, as when they lie in a row, stays as it was expected.
    const auto inertia =
        cv::Matx<double, 8, 8>::diag({0.05, 0.05, 0.01, 0.05, 0.05, 0.01, 0.3, 0.3});

    // Starts at zero, so the first round measures misses from the expected position.
    Parameters p;
    // Each round solves for the whole motion anew and uses the last one just to weigh the patches.
    // The wide first cut-off, in about pixels, admits patches while the motion is still unknown;
    // starting narrow would drop good ones.
    for (const double cutOff : {5.0, 3.0, 2.0, 1.3, 1.0}) {
        cv::Matx<double, 8, 8> normal = inertia;
        Parameters sums;
        for (const Measurement& measurement : measurements) {
            if (!measurement.location)
                continue;
            const auto [x, y] = ((measurement.centre - middle) / radius).val;
            // How each parameter moves this place, to first order. The last two columns are the
            // perspective terms, whose effect grows with the square of the distance from the
            // middle.
            const cv::Matx<double, 2, 8> effect{x, y, 1, 0, 0, 0, -x * x, -x * y,
                                                0, 0, 0, x, y, 1, -x * y, -y * y};
            const double miss = missFrom(*measurement.location, effect * p) / cutOff;
            if (miss >= 1)
                continue;
            // Falls smoothly to zero at the cut-off: a miss of half the cut-off keeps 0.75
            // squared, or 0.56.
            const double trust = (1 - miss * miss) * (1 - miss * miss);
            const auto weighted = effect.t() * (measurement.location->information * trust);
            normal += weighted * effect;
            sums += weighted * measurement.location->shift;
        }
        // The inertia keeps the matrix positive definite, as Cholesky requires. Without any usable
        // patch the sums are zero and the motion is the identity.
        p = normal.solve(sums, cv::DECOMP_CHOLESKY);
    }
    // The shifts were in pixels, but the homography works in units of the radius: 2 pixels at a
    // radius of 100 become 0.02.
    p /= radius;
    const Homography normalised(1 + p[0], p[1], p[2], p[3], 1 + p[4], p[5], p[6], p[7], 1);
    const Homography toOverlay = affine(cv::Matx22d::eye() * radius, middle);
    return toOverlay * normalised * toOverlay.inv();
}

void weighEvidence(const std::vector<Measurement>& measurements, cv::Size overlaySize,
                   Alignment& alignment)
{
    std::vector<cv::Point> agreeing, outline;
    // A mask counts overlapping patches once: two that lie 4 pixels apart in a row cover 192
    // pixels, which is an evidence of 1.33 and not 2.
    cv::Mat covered = cv::Mat::zeros(overlaySize, CV_8U);
    for (const Measurement& measurement : measurements) {
        if (!measurement.agrees)
            continue;
        const cv::Point topLeft(cv::Point2d(measurement.centre - cv::Vec2d::all(Patch::halfSpan)));
        agreeing.push_back(topLeft);
        cv::rectangle(covered, cv::Rect(topLeft, cv::Size(Patch::side, Patch::side)), 1,
                      cv::FILLED);
    }
    cv::convexHull(agreeing, outline);

    double all = 0, enclosed = 0, agreed = 0;
    for (const Measurement& measurement : measurements) {
        const cv::Point2d topLeft(measurement.centre - cv::Vec2d::all(Patch::halfSpan));
        all += measurement.importance;
        if (measurement.agrees)
            agreed += measurement.importance;
        // The hull is drawn through top left corners, so it is those that are tested. Failures
        // inside it lower the solidity, while failures outside, as where a hand covers one end of
        // the card, lower just the agreement.
        if (measurement.agrees || cv::pointPolygonTest(outline, topLeft, false) >= 0)
            enclosed += measurement.importance;
    }
    alignment.agreement = agreed / all;
    alignment.solidity = agreed / enclosed;
    alignment.evidence = double(cv::countNonZero(covered)) / Patch::area;
}

// Grows when patches fail on both sides of those that agree, along either axis of the card.
// `agreeing` must not be empty.
double isolation(const std::vector<Measurement>& measurements, const Homography& toCard,
                 const std::vector<Correspondence>& agreeing)
{
    double worst = 0;
    for (const int axis : {0, 1}) {
        std::vector<double> places;
        places.reserve(agreeing.size());
        for (const Correspondence& point : agreeing)
            places.push_back(point.onCard[axis]);
        std::ranges::sort(places);
        // A few patches always agree by chance.
        const std::size_t strays = places.size() / 25;
        // Of 50 agreeing places, the two outermost at each end are passed over; below 25 none are.
        const double first = places[strays];
        const double last = places[places.size() - 1 - strays];
        double all = 0, before = 0, after = 0;
        for (const Measurement& measurement : measurements) {
            // Leaves out the patches in one row with the outermost that agrees.
            constexpr double slack = 0.02;
            const double place = map(toCard, measurement.centre)[axis];
            all += measurement.importance;
            if (measurement.agrees)
                continue;
            before += place < first - slack ? measurement.importance : 0;
            after += place > last + slack ? measurement.importance : 0;
        }
        // The lesser side counts, so a card covered from one side alone is not held against the
        // fit: failures of 0.3 before and 0 after give 0.
        worst = std::max(worst, std::min(before, after) / all);
    }
    return worst;
}

} // namespace

std::optional<Alignment> fitPatches(const Overlay& overlay, const cv::Vec2d& blur, int patchCount)
{
    std::vector<Measurement> measurements = measure(overlay, overlay.patches(blur, patchCount));
    const Homography motion = fitMotion(measurements, overlay.seen().size());

    // Read from the right: card to overlay, the correction found there, then overlay to frame.
    Alignment alignment{overlay.placement() * motion * overlay.toCard().inv(), blur};
    for (Measurement& measurement : measurements) {
        // Must bind by reference, because `agrees` is read below after the member has been set.
        const auto& [centre, importance, location, agrees] = measurement;
        measurement.agrees = location && location->correlation >= agreeingCorrelation &&
                             missFrom(*location, map(motion, centre) - centre) <= agreeingMiss;
        if (!agrees)
            continue;
        // A patch that misses by more than it claims to be sure of is believed that much less.
        const cv::Vec2d miss = centre + location->shift - map(motion, centre);
        // A miss of three standard deviations has a square of 9 and halves the trust.
        const double trust = 1 / (1 + miss.dot(location->information * miss) / usualSquaredMiss);
        // Pairs the patch's expected place on the card with the place where the frame shows it.
        // Information is an inverse square of length, so going from overlay to frame pixels
        // divides it by the squared step: by 16 at a step of 4.
        alignment.points.push_back(
            {map(overlay.toCard(), centre), map(overlay.placement(), centre + location->shift),
             location->information * (trust / (overlay.step() * overlay.step()))});
    }
    // Must come before the figures below, which divide by sums over agreeing patches and index
    // into their places.
    if (alignment.points.size() < leastPatches)
        return std::nullopt;
    weighEvidence(measurements, overlay.seen().size(), alignment);
    alignment.isolation = isolation(measurements, overlay.toCard(), alignment.points);
    return alignment;
}

} // namespace orbicard::tracking
