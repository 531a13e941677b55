#pragma once

#include "platform/vision/tracking/Aligner.h"
#include "platform/vision/tracking/Candidates.h"

namespace orbicard::tracking {

struct Detection {
    ImageTarget target;
    Alignment alignment;
};

/// Finds one of many targets in a frame, knowing nothing of earlier frames. Features only propose;
/// a card counts as found once its picture has been aligned with the frame and agrees with it.
/// Immutable, so any number of threads may use it.
class Detector {
public:
    explicit Detector(std::vector<ImageTarget> targets);

    [[nodiscard]] std::optional<Detection> detect(const Pyramid& frame) const;

private:
    std::optional<Detection> confirm(const std::vector<Candidate>& candidates,
                                     const Pyramid& frame) const;

    std::vector<ImageTarget> m_targets;
    FeatureIndex m_index;
};

} // namespace orbicard::tracking
