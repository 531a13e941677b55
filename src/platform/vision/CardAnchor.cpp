/*
 * Carries a card's pose from the tracker to a scene object. `attachTo` gets the target loaded and
 * `finishLoading` registers the anchor with the tracker. After that the tracker calls `follow`,
 * `holdPose` and `lose`, while `m_sighting` keeps the last pose and by its presence says that the
 * card is tracked.
 */
#include "platform/vision/CardAnchor.h"

#include "platform/core/Log.h"
#include "platform/core/Mailbox.h"
#include "platform/core/Workers.h"
#include "platform/scene/SceneObject.h"
#include "platform/vision/ImageTracker.h"

namespace orbicard {
namespace {

std::optional<ImageTarget> loadOrLog(const QString& path)
{
    QString error;
    auto target = ImageTarget::load(path, &error);
    if (!target)
        Log::warning("Cannot load " + path + ": " + error);
    return target;
}

} // namespace

CardAnchor::~CardAnchor()
{
    if (m_tracker)
        m_tracker->remove(*this);
}

void CardAnchor::attachTo(ImageTracker& tracker)
{
    Q_ASSERT(!m_tracker);
    m_tracker = &tracker;
    object().setActive(false);

    const Callback<const std::optional<ImageTarget>&> finish(this, &CardAnchor::finishLoading);
    const auto load = [finish, given = m_given, path = m_path] {
        // The capture itself does the loading, so the file is read on the thread that runs `load`
        // and only the result is posted.
        postToMain([finish, target = given ? given : loadOrLog(path)] { finish(target); });
    };
    if (m_given || tracker.mode() == ImageTracker::Mode::Synchronous)
        load();
    else
        Workers::start(load);
}

void CardAnchor::finishLoading(const std::optional<ImageTarget>& target)
{
    m_target = target;
    // The tracker may have gone during the load; `loaded` is raised all the same.
    if (m_target && m_tracker)
        m_tracker->add(*this);
    loaded.raise(m_target.has_value());
}

void CardAnchor::follow(const CardSighting& sighting)
{
    const bool wasTracked = isTracked();
    m_sighting = sighting;
    // Placed before it is activated, so the object never shows at its old pose.
    holdPose();
    if (!wasTracked) {
        object().setActive(true);
        found.raise();
    }
}

void CardAnchor::holdPose()
{
    if (!m_sighting)
        return;
    object().setLocalPosition(m_sighting->position);
    object().setLocalRotation(m_sighting->rotation);
}

void CardAnchor::lose()
{
    // Cleared first, so listeners to `lost` already see `isTracked` as false.
    m_sighting.reset();
    lost.raise();
}

} // namespace orbicard
