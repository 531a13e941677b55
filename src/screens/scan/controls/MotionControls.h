#pragma once

#include "platform/core/Tracked.h"

#include <QVector3D>

#include <functional>

namespace orbicard {

class Button;
class TrackerObjectManager;
class Window;

/// The buttons that switch the current model's auto-rotation and step through its animations.
class MotionControls : public Tracked {
public:
    /// The Euler angles that a model takes when its auto-rotation is about to be switched.
    using Pose = std::function<QVector3D(const TrackerObjectManager&)>;

    MotionControls(const Window& screen, Pose poseAtSwitch);

    /// Fits the rotation icon, and whether the animation button shows, to the current content.
    void refresh();

private:
    void switchRotation();

    Button& m_rotation;
    Button& buttonAnim;
    Pose m_poseAtSwitch;
};

} // namespace orbicard
