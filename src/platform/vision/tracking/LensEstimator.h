#pragma once

#include "platform/vision/tracking/Pose.h"

namespace orbicard::tracking {

/// Learns a camera's focal length from tilted cards. With a wrong one no pose fits such a card,
/// and content slides off its corners. The nominal value holds until the cards clearly contradict
/// it.
class LensEstimator {
public:
    explicit LensEstimator(const Lens& nominal) : m_nominal(nominal), m_lens(nominal) {}

    [[nodiscard]] const Lens& lens() const { return m_lens; }

    /// `fit` was made from `alignment` with the present lens.
    void learn(const Alignment& alignment, const PoseFit& fit);

private:
    Lens m_nominal;
    Lens m_lens;
    /// The logarithm of the estimated over the nominal focal length, and its inverse variance.
    double m_estimate = 0;
    double m_information = 0;
    bool m_isNominalRefuted = false;
};

} // namespace orbicard::tracking
