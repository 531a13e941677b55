/*
 * Finds the homography that lays a target's picture on a frame, going from coarse pyramid levels
 * to fine. `align` lets `alignRoughly` correct the guess, fits patches on the same coarse level
 * with an estimate of the blur, and has `refine` repeat the fit on a finer level. `sweep` is a
 * separate search that only shifts the card, over a wider area. Every stage compares picture and
 * frame through an `Overlay` built for its current homography, and a stage that finds no support
 * ends the attempt without a result.
 */
#include "platform/vision/tracking/Aligner.h"

#include "platform/vision/tracking/MotionBlur.h"
#include "platform/vision/tracking/PatchFit.h"
#include "platform/vision/tracking/PatchSearch.h"

#include <opencv2/imgproc.hpp>

namespace orbicard::tracking {
namespace {

/// The least size of the card, as the root of its visible area in pixels, at each stage's level.
constexpr double sweepSize = 24;
constexpr double coarseSize = 60;
constexpr double fineSize = 140;
constexpr double smallestCard = 24;

constexpr int coarsePatches = 80;
constexpr int finePatches = 240;
/// A level on which the blur is longer than this, in pixels, has nothing to add to the one above.
constexpr double longestUsefulBlur = 12;
constexpr double hopelessLikeness = 0.06;

// One point stands for the whole card: this is the shift of the card's origin, in frame pixels.
std::optional<cv::Vec2d> travel(const std::optional<Homography>& from, const Homography& to)
{
    if (!from)
        return std::nullopt;
    return map(to, {}) - map(*from, {});
}

/// Whether to go on with a guess that the patches hardly recognise. In a dim frame noise drowns
/// their likeness even where the card is, so a card that is being followed gets a full look there,
/// and the patches' agreement decides. A place that only features hint at does not.
bool isWorthALook(const Overlay& laid, const Guess& guess)
{
    constexpr double dimGrey = 90;
    return guess.previous && cv::mean(laid.seen())[0] < dimGrey;
}

/// Detail alone, equally strong in bright, dim, harsh and faint parts.
cv::Mat normalisedContrast(const cv::Mat& picture)
{
    // Keeps flat areas from being blown up into detail: where the variance is 0, the divisor is
    // still 3.
    constexpr double noiseVariance = 9;
    const cv::Size neighbourhood(7, 7);
    cv::Mat detail, mean, variance, deviation;
    picture.convertTo(detail, CV_32F);
    cv::blur(detail, mean, neighbourhood);
    detail -= mean;
    cv::blur(detail.mul(detail), variance, neighbourhood);
    cv::sqrt(variance + noiseVariance, deviation);
    return detail / deviation;
}

} // namespace

std::optional<Alignment> Aligner::align(const Pyramid& frame, const Guess& guess) const
{
    const VisiblePart visible = visiblePart(m_target.height, guess.homography, frame.size());
    if (visible.area < smallestCard * smallestCard)
        return std::nullopt;
    const int coarseLevel = visible.levelFor(coarseSize);
    const auto rough = alignRoughly(frame, guess, coarseLevel);
    if (!rough)
        return std::nullopt;
    const auto coarse = overlay(frame, *rough, coarseLevel);
    if (!coarse)
        return std::nullopt;

    const cv::Vec2d blur = estimateBlur(*coarse, travel(guess.previous, *rough));
    const auto alignment = fitPatches(*coarse, blur, coarsePatches);
    if (!alignment)
        return std::nullopt;
    int level = visible.levelFor(fineSize);
    // Blur is in frame pixels, so the limit grows with the level's step. At a step of 2 the limit
    // is 24, and a blur of 30 moves the fit one level up, but not beyond the coarse level.
    while (level < coarseLevel && cv::norm(blur) > longestUsefulBlur * Pyramid::step(level))
        ++level;
    auto refined = refine(frame, *alignment, level);
    // Soft parts of a picture, such as a sky, show only on the coarse level.
    if (refined && level < coarseLevel)
        std::ranges::copy_if(alignment->points, std::back_inserter(refined->points),
                             [&](const Correspondence& point) {
                                 // A coarse point is added only if the refined homography puts it
                                 // within one coarse pixel of where it was seen.
                                 return cv::norm(map(refined->homography, point.onCard) -
                                                 point.inFrame) < coarse->step();
                             });
    return refined;
}

std::optional<Homography> Aligner::alignRoughly(const Pyramid& frame, const Guess& guess,
                                                int level) const
{
    constexpr int mostPasses = 3;
    constexpr double settledPixels = 3;
    Homography homography = guess.homography;
    for (int pass = 0; pass < mostPasses; ++pass) {
        // A card that moved 20 pixels since the previous frame is searched for with a blur of 8;
        // without a previous place the blur is zero. It is worked out anew as the homography
        // changes.
        const cv::Vec2d blur = travel(guess.previous, homography).value_or(cv::Vec2d()) * 0.4;
        const auto laid = overlay(frame, homography, level);
        if (!laid)
            return std::nullopt;
        const auto correction = searchPatches(*laid, blur);
        if (!correction || (correction->likeness < hopelessLikeness && !isWorthALook(*laid, guess)))
            return std::nullopt;
        // The correction acts on frame coordinates, so it is multiplied from the left.
        const Homography before = std::exchange(homography, correction->motion * homography);
        // The limit counts pixels of the level: at a step of 4, the passes end once the corners
        // move less than 12 frame pixels on average. After the last pass the result is used,
        // settled or not.
        if (distance(before, homography) < settledPixels * laid->step())
            break;
    }
    return homography;
}

std::optional<Alignment> Aligner::refine(const Pyramid& frame, Alignment alignment, int level) const
{
    constexpr int mostPasses = 4;
    constexpr double settledPixels = 1;
    for (int pass = 0; pass < mostPasses; ++pass) {
        const auto laid = overlay(frame, alignment.homography, level);
        if (!laid)
            return std::nullopt;
        auto refined = fitPatches(*laid, alignment.blur, finePatches);
        // A failure in any pass gives up the whole alignment, including the coarse one that was
        // handed in.
        if (!refined)
            return std::nullopt;
        // The next pass starts from the new homography and blur; the old homography is kept just
        // to measure the movement.
        const Homography before = std::exchange(alignment, std::move(*refined)).homography;
        if (distance(before, alignment.homography) < settledPixels * laid->step())
            break;
    }
    const double area = visiblePart(m_target.height, alignment.homography, frame.size()).area;
    if (area == 0)
        return std::nullopt;
    const Quad corners = cardCorners(m_target.height, alignment.homography);
    // A card with 3000 of its 4000 square pixels inside the frame gets 0.75.
    alignment.inView =
        area / cv::contourArea(std::vector<cv::Vec2f>(corners.begin(), corners.end()));
    return alignment;
}

// Correlates the card's contrast, as this homography would show it, with the frame's contrast up
// to 48 level pixels away in each direction. Size and tilt stay as given. No score is too low, so
// a result is a place to try and no proof that the card is there.
std::optional<Homography> Aligner::sweep(const Pyramid& frame, const Homography& homography) const
{
    constexpr int reach = 48;
    const VisiblePart visible = visiblePart(m_target.height, homography, frame.size());
    if (visible.area < smallestCard * smallestCard)
        return std::nullopt;
    const int level = visible.levelFor(sweepSize);
    const Overlay laid(m_target, m_picture, frame, homography, visible, level);

    std::vector<cv::Point> outline;
    // `toCard` inverted leads from the card to the overlay's own pixels, in which the mask is
    // drawn.
    for (const cv::Vec2d& corner : cardCorners(m_target.height, laid.toCard().inv()))
        outline.emplace_back(cvRound(corner[0]), cvRound(corner[1]));
    // The rectangle around a tilted card also holds pixels off the card. They are set to 0 below,
    // so that they add nothing to the correlation.
    cv::Mat offCard(laid.seen().size(), CV_8U, 255);
    cv::fillConvexPoly(offCard, outline, 0);
    cv::Mat card = normalisedContrast(laid.expected({}));
    card.setTo(0, offCard);

    const cv::Point origin(cv::Point2d(map(laid.placement(), {}) / laid.step()));
    // A card of 60 × 80 pixels gets a window of 156 × 176, which yields 97 × 97 scores, one for
    // each shift from -48 to 48.
    const cv::Rect window(origin - cv::Point(reach, reach), card.size() + cv::Size(2, 2) * reach);
    const cv::Rect inside = window & cv::Rect({}, frame.level(level).size());
    // What lies beyond the frame stays 0, meaning no contrast, so places partly outside can be
    // scored too.
    cv::Mat around = cv::Mat::zeros(window.size(), CV_32F);
    normalisedContrast(frame.level(level)(inside)).copyTo(around(inside - window.tl()));

    cv::Mat scores;
    cv::matchTemplate(around, card, scores, cv::TM_CCORR);
    cv::Point best;
    cv::minMaxLoc(scores, nullptr, nullptr, nullptr, &best);
    // A best score at (48, 48) means no shift; one at (58, 48) with a step of 4 moves the card 40
    // frame pixels to the right.
    return translation(cv::Vec2d(best.x - reach, best.y - reach) * laid.step()) * homography;
}

std::optional<Overlay> Aligner::overlay(const Pyramid& frame, const Homography& homography,
                                        int level) const
{
    const VisiblePart visible = visiblePart(m_target.height, homography, frame.size());
    // Checked for each overlay, since a correction may have shrunk the card or pushed it out of
    // view.
    if (visible.area < smallestCard * smallestCard)
        return std::nullopt;
    return Overlay(m_target, m_picture, frame, homography, visible, level);
}

double Aligner::distance(const Homography& first, const Homography& second) const
{
    return meanDistance(cardCorners(m_target.height, first), cardCorners(m_target.height, second));
}

} // namespace orbicard::tracking
