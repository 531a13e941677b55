#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/vision/CardSighting.h"

namespace orbicard {

class ImageTracker;

/// Puts its object on a card: origin at the card's centre, z into the card, 1 unit its width. It
/// sets the local pose, so the object's parent must lie at the scene's origin. While the card is
/// not tracked the object is left alone, and others may move it.
///
///     auto& anchor = object.addComponent<CardAnchor>(target);
///     anchor.attachTo(tracker);
///     anchor.found.add({this, &Owner::showContent});
class CardAnchor : public Component {
public:
    explicit CardAnchor(ImageTarget target) : m_given(std::move(target)) {}
    /// Takes its target from a target-data file, which is read off the main thread.
    explicit CardAnchor(QString path) : m_path(std::move(path)) {}
    ~CardAnchor() override;

    /// Whether the target could be loaded. Raised once, in a frame after `attachTo`.
    Event<bool> loaded;
    /// By now the object is active and on the card.
    Event<> found;
    Event<> lost;

    /// Call it once. The object turns inactive until the card is first found, and then stays
    /// active.
    void attachTo(ImageTracker& tracker);

    /// None until it has loaded.
    [[nodiscard]] const std::optional<ImageTarget>& target() const { return m_target; }
    [[nodiscard]] bool isTracked() const { return m_sighting.has_value(); }

private:
    friend class ImageTracker;

    void finishLoading(const std::optional<ImageTarget>& target);
    void follow(const CardSighting& sighting);
    void holdPose();
    void lose();

    std::optional<ImageTarget> m_given;
    QString m_path;
    std::optional<ImageTarget> m_target;
    Weak<ImageTracker> m_tracker;
    std::optional<CardSighting> m_sighting;
};

} // namespace orbicard
