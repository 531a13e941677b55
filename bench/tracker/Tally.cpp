/*
 * Turns answers and true corners into running counts, times and errors, from which a method's
 * final figures are worked out.
 */
#include "tracker/Tally.h"

#include <algorithm>

namespace orbicard::bench {

void Tally::add(const Frame& frame, bool isCardKnown, const Answer& answer)
{
    // A card with less than 60 % in view is not expected to be found: at 0.3, silence costs
    // nothing, and a right answer adds to the times but to neither errors nor false frames.
    const bool isVisible = isCardKnown && frame.inView >= leastInView;
    ++m_frames;
    m_time += answer.milliseconds;
    m_visible += isVisible;
    if (!answer.corners)
        return;
    ++m_tracked;
    m_trackedTime += answer.milliseconds;
    if (!isCardKnown || !answer.isRightCard || frame.inView <= 0) {
        ++m_false;
    } else if (isVisible) {
        m_errors.push_back(cornerError(*answer.corners, frame.corners));
        m_good += m_errors.back() < largestGoodError;
    }
}

void Tally::addStillClip(const std::vector<Answer>& answers)
{
    std::vector<Studio::Corners> sightings;
    for (const Answer& answer : answers) {
        if (answer.corners)
            sightings.push_back(*answer.corners);
    }
    const auto count = double(sightings.size());
    double variance = 0;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        QPointF mean;
        for (const Studio::Corners& corners : sightings)
            mean += corners[corner] / count;
        for (const Studio::Corners& corners : sightings)
            variance +=
                QPointF::dotProduct(corners[corner] - mean, corners[corner] - mean) / count / 4;
    }
    // Clips are not averaged: the worst one stands. Without sightings the variance is 0 and the
    // old value remains.
    m_jitter = std::max(m_jitter, std::sqrt(variance));
}

double Tally::medianError() const
{
    if (m_errors.empty())
        return std::numeric_limits<double>::quiet_NaN();
    // nth_element reorders, so it works on a copy. With an even count the upper middle is taken:
    // of 1, 2, 3 and 4 it is 3.
    std::vector<double> errors = m_errors;
    const auto middle = errors.begin() + std::ssize(errors) / 2;
    std::ranges::nth_element(errors, middle);
    return *middle;
}

} // namespace orbicard::bench
