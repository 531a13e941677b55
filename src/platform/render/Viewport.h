#pragma once

#include <QMatrix4x4>
#include <QRect>

#include <vector>

namespace orbicard {

/// The geometry of drawing only a part of what a camera sees. Areas are in screen pixels from the
/// top left, and points in the camera's own space.
class Viewport {
public:
    /// Nothing nearer or farther is drawn; a card is 1 unit wide.
    static constexpr float nearest = 0.02F;
    static constexpr float farthest = 200;

    /// `fieldOfView` is the vertical angle of the whole screen, in degrees.
    Viewport(QSize screen, float fieldOfView);

    /// An area on the screen that holds whatever lies between `points`; empty if that is not seen.
    [[nodiscard]] QRect areaOf(const std::vector<QVector3D>& points) const;

    /// An area on the screen that holds `needed`, in steps of a quarter of the screen. It keeps the
    /// `present` size while that is large enough, since every new size means new render buffers
    /// and shader programs.
    [[nodiscard]] QRect steadyAreaAround(QRect needed, QSize present) const;

    /// The right-handed projection that draws `area` just as the whole screen would show it.
    [[nodiscard]] QMatrix4x4 projectionOf(QRect area) const;

private:
    QRect m_screen;
    QPointF m_centre;
    /// In pixels.
    double m_focalLength;
};

} // namespace orbicard
