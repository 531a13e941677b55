/*
 * Moves the held pose part of the way to each measurement, by a share that weighs the corners'
 * move against the measurement's noise; the first one is taken whole.
 */
#include "platform/vision/tracking/PoseFilter.h"

#include <algorithm>

namespace orbicard::tracking {

const Pose& PoseFilter::update(const PoseFit& measured, double cardHeight, const Lens& lens)
{
    constexpr double leastShare = 0.1;
    // In pixels. The filtered corners never trail the measured ones by more than half the noise.
    constexpr double leastNoise = 0.3;
    constexpr double mostNoise = 6;
    constexpr double deviationsOfNoise = 3;

    ++m_updates;
    if (!m_pose)
        return m_pose.emplace(measured.pose);
    const double move = meanDistance(cardCorners(cardHeight, m_pose->homography(lens)),
                                     cardCorners(cardHeight, measured.pose.homography(lens)));
    const double noise =
        std::clamp(deviationsOfNoise * measured.cornerDeviation, leastNoise, mostNoise);
    // The second update moves at least 1/2, the third 1/3, down to the floor. With noise 1, a move
    // of 3 gives 0.9.
    const double share =
        std::max({leastShare, 1.0 / m_updates, move * move / (move * move + noise * noise)});
    return m_pose.emplace(m_pose->towards(measured.pose, share));
}

} // namespace orbicard::tracking
