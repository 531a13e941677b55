#pragma once

#include "platform/scene/Component.h"
#include "platform/vision/CardSighting.h"

#include <memory>
#include <vector>

namespace orbicard {

class CameraFrame;
class CameraSource;
class CardAnchor;
class TrackingWorker;

/// Tracks one card at a time in the camera's frames and drives the cards' anchors. It also shows
/// the frames, as the main camera's backdrop, each together with the pose measured on it, so that
/// content never trails the picture. Anchors hear of their card only during its per-frame step.
class ImageTracker : public Component {
public:
    enum class Mode {
        Threaded,
        /// Measures every frame on the main thread as it arrives, which makes tests repeatable.
        Synchronous
    };

    /// So many frames in a row may miss the card before it counts as lost.
    static constexpr int missesForgiven = 7;

    explicit ImageTracker(CameraSource& camera, Mode mode = Mode::Threaded);
    ~ImageTracker() override;

    [[nodiscard]] Mode mode() const { return m_mode; }
    /// The anchor of the card in view, or none.
    [[nodiscard]] CardAnchor* trackedAnchor() const { return m_tracked; }

protected:
    void onSuspended() override;
    void onFrame() override;
    void onDestroyed() override;

private:
    friend class CardAnchor;

    /// The anchor has its target.
    void add(CardAnchor& anchor);
    void remove(CardAnchor& anchor);

    void submit(const CameraFrame& frame);
    void interrupt();
    void settleInterruption();
    void apply(const std::optional<CardSighting>& sighting);
    void loseCard();

    Mode m_mode;
    std::unique_ptr<TrackingWorker> m_worker;
    std::vector<CardAnchor*> m_anchors;
    Weak<CardAnchor> m_tracked;
    int m_misses = 0;
    bool m_isInterrupted = false;
};

} // namespace orbicard
