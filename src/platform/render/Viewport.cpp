#include "platform/render/Viewport.h"

#include <QPolygonF>
#include <QtMath>

#include <algorithm>

namespace orbicard {
namespace {

/// Areas are whole steps of this share of the screen in each direction. Each size that a view
/// takes gets render buffers, and shader programs that stay until the view goes: a megabyte or two
/// for every surface with a software driver. So a view keeps to a few sizes and never shrinks.
constexpr int stepsAcross = 4;

} // namespace

Viewport::Viewport(QSize screen, float fieldOfView)
    : m_screen({}, screen),
      m_centre(QRectF(m_screen).center()),
      m_focalLength(m_centre.y() / std::tan(qDegreesToRadians(fieldOfView / 2.0)))
{
}

QRect Viewport::areaOf(const std::vector<QVector3D>& points) const
{
    QPolygonF seen;
    for (const QVector3D point : points) {
        if (point.z() >= nearest && std::isfinite(point.lengthSquared()))
            seen << m_centre + QPointF(point.x(), -point.y()) * (m_focalLength / point.z());
    }
    if (seen.empty())
        return {};
    // What reaches past the camera may stretch anywhere on the screen.
    if (seen.size() < std::ssize(points))
        return m_screen;
    return seen.boundingRect().adjusted(-1, -1, 1, 1).intersected(m_screen).toAlignedRect();
}

QRect Viewport::steadyAreaAround(QRect needed, QSize present) const
{
    const auto lengthFor = [](int wanted, int kept, int available) {
        const int step = std::max((available + stepsAcross - 1) / stepsAcross, 1);
        const int stepped = (wanted + step - 1) / step * step;
        return std::min(std::max(stepped, kept), available);
    };
    const int width = lengthFor(needed.width(), present.width(), m_screen.width());
    const int height = lengthFor(needed.height(), present.height(), m_screen.height());
    return {std::min(needed.left(), m_screen.width() - width),
            std::min(needed.top(), m_screen.height() - height), width, height};
}

QMatrix4x4 Viewport::projectionOf(QRect area) const
{
    const QRectF offCentre = QRectF(area).translated(-m_centre);
    const double toNearPlane = nearest / m_focalLength;
    QMatrix4x4 projection;
    projection.frustum(offCentre.left() * toNearPlane, offCentre.right() * toNearPlane,
                       -offCentre.bottom() * toNearPlane, -offCentre.top() * toNearPlane, nearest,
                       farthest);
    return projection;
}

} // namespace orbicard
