#pragma once

#include "platform/vision/tracking/Alignment.h"
#include "platform/vision/tracking/Overlay.h"

namespace orbicard::tracking {

/// Where a card is thought to be.
struct Guess {
    Homography homography;
    /// Where it was in the frame before, which hints at the motion blur. Only a card that is being
    /// followed has one.
    std::optional<Homography> previous;
};

/// Lays one target's picture on frames, from coarse to fine. Each frame is compared with the
/// picture itself and never with an earlier frame, so errors cannot add up.
/// The target must outlive the aligner.
class Aligner {
public:
    explicit Aligner(const TargetData& target) : m_target(target), m_picture(target.picture) {}

    /// The guess may be off by about a tenth of the card's size.
    [[nodiscard]] std::optional<Alignment> align(const Pyramid& frame, const Guess& guess) const;

    /// Shifts the homography to wherever, far around, the frame looks most like the card.
    [[nodiscard]] std::optional<Homography> sweep(const Pyramid& frame,
                                                  const Homography& homography) const;

private:
    std::optional<Overlay> overlay(const Pyramid& frame, const Homography& homography,
                                   int level) const;
    std::optional<Homography> alignRoughly(const Pyramid& frame, const Guess& guess,
                                           int level) const;
    [[nodiscard]] std::optional<Alignment> refine(const Pyramid& frame, Alignment alignment,
                                                  int level) const;
    /// In frame pixels.
    [[nodiscard]] double distance(const Homography& first, const Homography& second) const;

    const TargetData& m_target;
    Pyramid m_picture;
};

} // namespace orbicard::tracking
