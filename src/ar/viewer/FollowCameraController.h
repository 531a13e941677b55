#pragma once

#include "platform/scene/SceneObject.h"

namespace orbicard {

class TrackerObjectManager;

/// Flies a lost card's target object, with its content, to an anchor in front of the camera, brings
/// the content back onto the card, and resets its pose after a double tap. It sits on the object
/// "3D".
class FollowCameraController : public Component {
public:
    /// Where the 3D preview shows its model, from its camera.
    static constexpr QVector3D previewPosition{0, 0, 2};

    /// There must be at least one anchor.
    explicit FollowCameraController(std::vector<Weak<SceneObject>> anchors);

    /// The one on "3D", or none.
    [[nodiscard]] static FollowCameraController* inScene();

    /// Off the card.
    void PlayAnimationTo3D();
    /// Back onto the card.
    void PlayAnimationTo2D();

    /// Counts a tap; the second of two in quick succession resets the content.
    void OnPointerClick();

    /// Content appeared while its card was lost, and is on its way to its anchor.
    bool isOffTarget = false;

private:
    void onFrame() override;

    void reset(TrackerObjectManager& viewer);
    void flyLateContent();
    void flyOff();
    void glideBack();
    [[nodiscard]] static bool isAdrift(const SceneObject* target);
    /// One frame of flight; true on arrival.
    [[nodiscard]] bool approachAnchor(SceneObject& target) const;
    /// The first one stands in for an index that is out of range.
    [[nodiscard]] const SceneObject& anchor() const;

    /// The anchors; a flight ends in the local pose of one of them.
    std::vector<Weak<SceneObject>> OverlayPosition;
    int cameraFollowObjectIndex = 0;
    /// Share of the remaining way that a flight covers, per second.
    float offCardSeppt = 10;

    /// What the present flight or glide moves.
    Weak<SceneObject> mAugmentationObject;
    /// A flight off the card runs.
    bool mDoAnimationTo2D = false;
    /// A glide back onto the card runs.
    bool mDoAnimationTo3D = false;
    /// Content was sent off its card and has not come back.
    bool mOverlayShown = false;

    /// Time of the last tap.
    Seconds t1{};
    /// A reset runs.
    bool isDoubleClick = false;
};

} // namespace orbicard
