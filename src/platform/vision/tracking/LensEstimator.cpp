#include "platform/vision/tracking/LensEstimator.h"

#include <algorithm>

namespace orbicard::tracking {
namespace {

constexpr double informationOf(double deviation)
{
    return 1 / (deviation * deviation);
}

/// A bent card or a rolling shutter errs alike in many frames, so none is trusted beyond `best`,
/// and those that know less than `worst` are not summed up at all.
constexpr double worstFrame = informationOf(0.02);
constexpr double bestFrame = informationOf(0.01);
constexpr double enoughToJudge = 4 * bestFrame;
constexpr double longestMemory = 300 * bestFrame;
constexpr double tolerance = 0.03;
constexpr double largestStep = 0.3;
constexpr double largestCorrection = 1;
constexpr double leastAgreement = 0.7;

} // namespace

void LensEstimator::learn(const Alignment& alignment, const PoseFit& fit)
{
    if (fit.focalInformation < worstFrame || alignment.agreement < leastAgreement ||
        cv::norm(alignment.blur) > 0)
        return;
    const double measured = std::log(m_lens.focalLength / m_nominal.focalLength) +
                            std::clamp(fit.focalChange, -largestStep, largestStep);
    const double information = std::min(fit.focalInformation, bestFrame);
    m_information = std::min(m_information + information, longestMemory);
    m_estimate = std::clamp(std::lerp(m_estimate, measured, information / m_information),
                            -largestCorrection, largestCorrection);

    const double change = m_estimate - std::log(m_lens.focalLength / m_nominal.focalLength);
    if (m_information >= enoughToJudge && std::abs(change) > tolerance) {
        m_isNominalRefuted = true;
        // What was measured through so wrong a lens is not worth remembering.
        m_information = 0;
        m_lens.focalLength = m_nominal.focalLength * std::exp(m_estimate);
    } else if (m_isNominalRefuted && m_information >= enoughToJudge) {
        m_lens.focalLength = m_nominal.focalLength * std::exp(m_estimate);
    }
}

} // namespace orbicard::tracking
