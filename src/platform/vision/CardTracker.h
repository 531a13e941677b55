#pragma once

#include "platform/vision/CardSighting.h"

#include <memory>
#include <optional>

namespace orbicard {

/// Finds one of many cards in a stream of frames and follows it; docs/tracking.md tells how.
/// It knows nothing of the scene or the clock, and is for one thread at a time.
class CardTracker {
public:
    static constexpr double defaultFieldOfView = 60;

    CardTracker();
    ~CardTracker();

    void add(const ImageTarget& target);
    void remove(const ImageTarget& target);
    /// Indexes the targets now; otherwise the first search after a change does.
    void prepare();

    /// Starts afresh for a camera whose vertical field of view is about so many degrees.
    void restart(double fieldOfView);

    /// Measures the next frame, of any size and format; 8-bit grey needs no conversion.
    /// Gives only what this very frame shows, so none for a frame that hides the card.
    std::optional<CardSighting> track(const QImage& frame);

    /// The vertical field of view, in degrees, that poses are to be drawn with. Few cameras tell
    /// theirs, so the tracker corrects the given one once tilted cards show it to be wrong.
    [[nodiscard]] double fieldOfView() const;

    /// Keeps image processing on the thread that asks for it, for the whole process.
    static void useOneThread();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace orbicard
