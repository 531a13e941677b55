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
    /// How far to look. A distant card shows only on the frame's full resolution, which costs more
    /// than all the rest, so a stream of empty frames may look for it less often.
    enum class Reach {
        Near,
        /// All at once, near cards having been looked for in the frames before.
        Far,
        /// Near cards first, and far ones only if none is there.
        All,
    };

    explicit Detector(std::vector<ImageTarget> targets);

    [[nodiscard]] std::optional<Detection> detect(const Pyramid& frame,
                                                  Reach reach = Reach::All) const;

private:
    std::optional<Detection> confirm(const std::vector<Candidate>& candidates,
                                     const Pyramid& frame) const;

    std::vector<ImageTarget> m_targets;
    FeatureIndex m_index;
};

} // namespace orbicard::tracking
