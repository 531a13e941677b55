/*
 * Passes camera frames to the worker and, in `onFrame`, takes a result back, shows its picture and
 * hands its sighting to the matching anchor. `m_tracked` is the anchor being followed and
 * `m_misses` counts the misses in a row. An interruption restarts the worker at once but otherwise
 * only sets a flag, which `settleInterruption` works off before the next result is applied.
 */
#include "platform/vision/ImageTracker.h"

#include "platform/core/Mailbox.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ViewCamera.h"
#include "platform/vision/CameraSource.h"
#include "platform/vision/CardAnchor.h"
#include "platform/vision/TrackingWorker.h"

namespace orbicard {

ImageTracker::ImageTracker(CameraSource& camera, Mode mode)
    : m_mode(mode), m_worker(std::make_unique<TrackingWorker>(mode == Mode::Threaded))
{
    camera.frameArrived.add({this, &ImageTracker::submit});
    camera.interrupted.add({this, &ImageTracker::interrupt});
}

ImageTracker::~ImageTracker() = default;

void ImageTracker::add(CardAnchor& anchor)
{
    const std::optional<ImageTarget>& target = anchor.target();
    if (!target)
        return;
    m_anchors.push_back(&anchor);
    m_worker->add(*target);
}

void ImageTracker::remove(CardAnchor& anchor)
{
    const std::optional<ImageTarget>& target = anchor.target();
    // An anchor whose target never loaded was not registered, so the worker has nothing to remove.
    if (std::erase(m_anchors, &anchor) > 0 && target)
        m_worker->remove(*target);
    // Called from the anchor's destructor, so the card is dropped without raising `lost`.
    if (m_tracked == &anchor)
        m_tracked = nullptr;
}

void ImageTracker::submit(const CameraFrame& frame)
{
    if (isRunning())
        m_worker->submit(frame);
}

void ImageTracker::interrupt()
{
    // Listeners hear of it later: the camera may be closing in one of their own handlers, or
    // because the whole scene is being taken down.
    m_worker->restart();
    m_isInterrupted = true;
}

void ImageTracker::onSuspended()
{
    interrupt();
    // Does not wait for the next `onFrame`. Whichever comes first clears the flag, and the other
    // then does nothing.
    postToMain({this, &ImageTracker::settleInterruption});
}

void ImageTracker::onDestroyed()
{
    Scene::current().mainCamera().setBackdrop({});
}

void ImageTracker::settleInterruption()
{
    if (!std::exchange(m_isInterrupted, false))
        return;
    Scene::current().mainCamera().setBackdrop({});
    loseCard();
}

void ImageTracker::onFrame()
{
    settleInterruption();
    if (const auto frame = m_worker->takeResult()) {
        Scene::current().mainCamera().setBackdrop(frame->picture,
                                                  static_cast<float>(frame->fieldOfView));
        apply(frame->sighting);
    } else if (m_tracked) {
        // The picture has not changed either, so the last pose is set again, over any move made
        // since.
        m_tracked->holdPose();
    }
}

void ImageTracker::apply(const std::optional<CardSighting>& sighting)
{
    const auto found = std::ranges::find_if(m_anchors, [&](const CardAnchor* anchor) {
        return sighting && anchor->target() == sighting->target;
    });
    if (found == m_anchors.end()) {
        // With 7 misses forgiven, the eighth in a row loses the card. Without a tracked card
        // nothing is counted.
        if (m_tracked && ++m_misses > missesForgiven)
            loseCard();
        return;
    }
    // Weak, because a listener to `lost` in `loseCard` may destroy this very anchor; hence the
    // second test below.
    const Weak<CardAnchor> anchor = *found;
    m_misses = 0;
    // Another card in view ends the old one at once, with no misses forgiven.
    if (anchor != m_tracked)
        loseCard();
    m_tracked = anchor;
    if (anchor && sighting)
        anchor->follow(*sighting);
}

void ImageTracker::loseCard()
{
    // Emptied first, so `trackedAnchor` already gives none while `lost` is raised.
    if (CardAnchor* anchor = std::exchange(m_tracked, nullptr))
        anchor->lose();
}

} // namespace orbicard
