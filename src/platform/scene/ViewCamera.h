#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <QImage>
#include <QPointF>

#include <optional>

namespace orbicard {

/// A perspective camera that looks along its object's z axis and fills the screen while it runs.
/// Screen positions are pixels from the top left.
class ViewCamera : public Component {
public:
    /// Cameras deeper than this are drawn over the UI, the others beneath it.
    static constexpr float uiDepth = 1;
    static constexpr float defaultFieldOfView = 60;

    explicit ViewCamera(float depth = 0, bool enabled = true) : Component(enabled), m_depth(depth)
    {
    }

    [[nodiscard]] float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }

    /// The picture behind the content, null for none. It fills the screen, cropped evenly.
    /// Its `cacheKey` tells a new picture from the last.
    [[nodiscard]] const QImage& backdrop() const { return m_backdrop; }
    /// `fieldOfView` is the vertical angle of the whole picture, in degrees.
    void setBackdrop(QImage picture, float fieldOfView = defaultFieldOfView);

    /// The vertical angle that the screen shows, in degrees: what the crop leaves of the picture's.
    [[nodiscard]] float fieldOfView() const;

    [[nodiscard]] Ray rayThrough(QPointF screenPosition) const;
    /// None for a point that is not in front of the camera.
    [[nodiscard]] std::optional<QPointF> toScreen(QVector3D worldPosition) const;

private:
    /// In screen pixels.
    [[nodiscard]] double focalLength() const;

    float m_depth;
    QImage m_backdrop;
    float m_backdropFieldOfView = defaultFieldOfView;
};

} // namespace orbicard
