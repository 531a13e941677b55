#pragma once

#include "platform/vision/tracking/FeatureIndex.h"

namespace orbicard::tracking {

/// A target that the frame may show, and roughly where.
struct Candidate {
    std::size_t target;
    Homography homography;
    /// The votes of the matches that agree on this place.
    double support;
};

/// Lets the matches vote: most are wrong, but only right ones agree on where a card lies.
/// Gives at most `count` candidates, the best supported first.
std::vector<Candidate> electCandidates(std::vector<FeatureMatch> matches, std::size_t count);

/// The same vote, but only for which targets to look at more closely: at most `count` of them.
std::vector<std::size_t> electTargets(std::vector<FeatureMatch> matches, std::size_t count);

} // namespace orbicard::tracking
