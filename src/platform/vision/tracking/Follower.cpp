/*
 * Carries a card's place from frame to frame. Each call of `follow` predicts a place from the last
 * two, aligns there, searches wider if the result is weak, and then updates the place, the usual
 * agreement and the count of misses that steer the next call. `correct` belongs after `follow`, as
 * it replaces the place just stored.
 */
#include "platform/vision/tracking/Follower.h"

#include <opencv2/imgproc.hpp>

namespace orbicard::tracking {
namespace {

/// After more missed frames than this, the card has to prove itself anew.
constexpr int briefMiss = 2;
constexpr int mostMissedFrames = 15;
/// Shares of the usual agreement.
constexpr double convincing = 0.85;
constexpr double doubtful = 0.7;

} // namespace

// The aligner is built from the member `m_target`, which must therefore stay declared before it.
Follower::Follower(const Detection& detection)
    : m_target(detection.target),
      m_aligner(m_target.data()),
      m_last(detection.alignment.homography),
      m_usualAgreement(detection.alignment.agreement)
{
}

std::optional<Alignment> Follower::follow(const Pyramid& frame)
{
    auto alignment = bestAlignment(frame);
    m_isInDoubt = !alignment || alignment->agreement < doubtful * m_usualAgreement;
    if (!alignment) {
        ++m_missedFrames;
        m_beforeLast.reset();
        return std::nullopt;
    }
    // After a miss, `m_last` is older than one frame and would give a false speed, so the next
    // prediction stands still.
    if (std::exchange(m_missedFrames, 0) == 0)
        m_beforeLast = m_last;
    m_last = alignment->homography;
    m_usualAgreement = std::lerp(m_usualAgreement, alignment->agreement, 0.5);
    return alignment;
}

bool Follower::hasGivenUp() const
{
    return m_missedFrames > mostMissedFrames;
}

void Follower::correct(const Homography& homography)
{
    m_last = homography;
    m_missedFrames = 0;
}

std::optional<Alignment> Follower::bestAlignment(const Pyramid& frame) const
{
    std::optional<Alignment> best;
    // Keeps the best credible alignment so far and tells whether it is good enough to stop. With a
    // usual agreement of 0.8 that takes 0.68, but a weaker one is still returned if nothing better
    // turns up.
    const auto isSettledBy = [&](const std::optional<Homography>& guess) {
        auto found = guess ? m_aligner.align(frame, {*guess, m_last}) : std::nullopt;
        const bool isCredible =
            found && (m_missedFrames > briefMiss ? found->provesCard() : found->keepsCard());
        if (isCredible && (!best || found->agreement > best->agreement))
            best = std::move(found);
        return best && best->agreement >= convincing * m_usualAgreement;
    };
    const Homography predicted = prediction();
    // Cheapest first. Without `m_beforeLast` the prediction is `m_last` itself, so the last sweep
    // would only repeat the one before.
    if (!isSettledBy(predicted) && !isSettledBy(m_aligner.sweep(frame, predicted)) && m_beforeLast)
        isSettledBy(m_aligner.sweep(frame, m_last));
    return best;
}

Homography Follower::prediction() const
{
    if (!m_beforeLast)
        return m_last;
    // Only the shift, turn and growth go on: the rest of a step is mostly noise.
    const cv::Matx22d step = derivative(m_last, {}) * derivative(*m_beforeLast, {}).inv();
    const double along = (step(0, 0) + step(1, 1)) / 2;
    const double across = (step(1, 0) - step(0, 1)) / 2;
    const cv::Vec2d centre = map(m_last, {});
    // Read from the right: the card's centre goes to the origin, the card turns and grows there,
    // and the centre lands one more step on. From 90 to 100, the next is 110.
    return affine({along, -across, across, along}, 2 * centre - map(*m_beforeLast, {})) *
           translation(-centre) * m_last;
}

} // namespace orbicard::tracking
