#pragma once

#include "platform/vision/tracking/Pose.h"

namespace orbicard::tracking {

/// Holds content still without making it lag: a move of the corners that noise could explain is
/// averaged away, and a larger one is followed at once.
class PoseFilter {
public:
    const Pose& update(const PoseFit& measured, double cardHeight, const Lens& lens);
    [[nodiscard]] const std::optional<Pose>& pose() const { return m_pose; }

private:
    std::optional<Pose> m_pose;
    int m_updates = 0;
};

} // namespace orbicard::tracking
