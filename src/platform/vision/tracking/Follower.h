#pragma once

#include "platform/vision/tracking/Detector.h"

namespace orbicard::tracking {

/// Follows one card from the frame it was detected in, and through a few frames that miss it.
class Follower {
public:
    explicit Follower(const Detection& detection);

    [[nodiscard]] const ImageTarget& target() const { return m_target; }

    std::optional<Alignment> follow(const Pyramid& frame);

    /// Much less of the card agreed in the last frame than usual. That may be a hand or a jolt, but
    /// also a similar card in its place.
    [[nodiscard]] bool isInDoubt() const { return m_isInDoubt; }
    /// The card has been gone too long for its last place to be of use.
    [[nodiscard]] bool hasGivenUp() const;

    /// Takes a better account of the last frame than `follow` gave.
    void correct(const Homography& homography);

private:
    [[nodiscard]] std::optional<Alignment> bestAlignment(const Pyramid& frame) const;
    [[nodiscard]] Homography prediction() const;

    ImageTarget m_target;
    Aligner m_aligner;
    Homography m_last;
    /// Only if it was the frame right before `m_last`.
    std::optional<Homography> m_beforeLast;
    double m_usualAgreement;
    int m_missedFrames = 0;
    bool m_isInDoubt = false;
};

} // namespace orbicard::tracking
