#pragma once

#include "tracker/Footage.h"

#include <ctime>

namespace orbicard::bench {

/// The calling thread's own processor time for `work`, in milliseconds; other programs on the
/// machine hardly affect it.
template <class Work>
double timed(Work work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

/// What a method said about one frame.
struct Answer {
    std::optional<Studio::Corners> corners;
    /// It named the card that the clip shows.
    bool isRightCard = false;
    double milliseconds = 0;
};

/// One method's results over any number of clips.
class Tally {
public:
    /// A frame is visible when this much of the card lies inside it.
    static constexpr double leastInView = 0.6;
    static constexpr double largestGoodError = 5;

    void add(const Frame& frame, bool isCardKnown, const Answer& answer);
    /// Takes the answers to a clip in which nothing moves.
    void addStillClip(const std::vector<Answer>& answers);

    /// Of the visible frames, the percentage with a mean corner error under 5 pixels.
    [[nodiscard]] double goodPercent() const { return 100.0 * m_good / m_visible; }
    [[nodiscard]] double medianError() const;
    /// The root mean square distance of the corners from their mean places, in the worst clip.
    [[nodiscard]] double jitter() const { return m_jitter; }
    /// Frames that report a card of which nothing is in view.
    [[nodiscard]] int falseFrames() const { return m_false; }
    /// The mean over the frames that report a card, those that first detect it included.
    [[nodiscard]] double millisecondsPerTrackedFrame() const { return m_trackedTime / m_tracked; }
    [[nodiscard]] double millisecondsPerFrame() const { return m_time / m_frames; }

private:
    std::vector<double> m_errors;
    double m_jitter = 0;
    double m_time = 0;
    double m_trackedTime = 0;
    int m_frames = 0;
    int m_tracked = 0;
    int m_visible = 0;
    int m_good = 0;
    int m_false = 0;
};

} // namespace orbicard::bench
