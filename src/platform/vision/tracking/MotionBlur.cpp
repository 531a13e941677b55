#include "platform/vision/tracking/MotionBlur.h"

namespace orbicard::tracking {
namespace {

constexpr int patchCount = 30;
/// In the overlay's pixels.
constexpr double shortestBlur = 2;
constexpr double firstGuess = 5;
constexpr double longestBlur = 30;
/// So close a likeness leaves nothing for blur to explain.
constexpr double sharpLikeness = 0.85;

class BlurSearch {
public:
    explicit BlurSearch(const Overlay& overlay)
        : m_overlay(overlay), m_places(overlay.patches({}, patchCount)), m_likeness(likeness({}))
    {
    }

    const cv::Vec2d& best() const { return m_best; }
    bool isGoodEnough() const { return m_likeness >= sharpLikeness; }

    /// Whether this blur is the best so far.
    bool consider(const cv::Vec2d& blur)
    {
        const double length = cv::norm(blur) / m_overlay.step();
        if (length < shortestBlur || length > longestBlur)
            return false;
        const double found = likeness(blur);
        if (found <= m_likeness)
            return false;
        m_best = blur;
        m_likeness = found;
        return true;
    }

private:
    double likeness(const cv::Vec2d& blur) const
    {
        const cv::Mat expected = m_overlay.expected(blur);
        double sum = 0;
        for (const Patch& place : m_places) {
            const double correlation =
                Patch(expected, place.topLeft()).correlation(m_overlay.seen());
            sum += correlation * std::abs(correlation);
        }
        return m_places.empty() ? 1 : sum / double(m_places.size());
    }

    const Overlay& m_overlay;
    std::vector<Patch> m_places;
    cv::Vec2d m_best;
    double m_likeness;
};

} // namespace

cv::Vec2d estimateBlur(const Overlay& overlay, const std::optional<cv::Vec2d>& travel)
{
    BlurSearch search(overlay);
    // The shutter is open for some part of the time between two frames.
    if (travel) {
        search.consider(*travel * 0.4);
        search.consider(*travel * 0.8);
    }
    // A shaking hand may also have turned round since the last frame.
    if (!search.isGoodEnough()) {
        for (int eighth = 0; eighth < 4; ++eighth)
            search.consider(rotation(eighth * CV_PI / 4) *
                            cv::Vec2d(firstGuess * overlay.step(), 0));
    }
    for (int round = 0; round < 3; ++round) {
        constexpr double lengthening = 1.45;
        constexpr double turn = 0.3;
        const bool isResized = search.consider(search.best() * lengthening) ||
                               search.consider(search.best() / lengthening);
        const bool isTurned = search.consider(rotation(turn) * search.best()) ||
                              search.consider(rotation(-turn) * search.best());
        if (!isResized && !isTurned)
            break;
    }
    return search.best();
}

} // namespace orbicard::tracking
