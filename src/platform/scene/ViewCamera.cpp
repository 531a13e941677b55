/*
 * Converts between screen pixels and world space by a pinhole model whose focal length follows the
 * backdrop as cropped to the screen, so that rays, projected points and the reported angle agree
 * with one another.
 */
#include "platform/scene/ViewCamera.h"

#include "platform/scene/Scene.h"

#include <QVector2D>
#include <QtMath>

namespace orbicard {
namespace {

QRectF screen()
{
    return {QPointF(), Scene::current().screenSize()};
}

} // namespace

void ViewCamera::setBackdrop(QImage picture, float fieldOfView)
{
    m_backdrop = std::move(picture);
    m_backdropFieldOfView = fieldOfView;
}

double ViewCamera::focalLength() const
{
    const QSizeF shown =
        m_backdrop.isNull()
            ? screen().size()
            : QSizeF(m_backdrop.size()).scaled(screen().size(), Qt::KeepAspectRatioByExpanding);
    // A 1080 x 2400 picture at 60 degrees covers a 540 x 960 screen as 540 x 1200, so this is 600
    // / tan(30 degrees), about 1039 pixels, and `fieldOfView` gives about 49.6 degrees.
    return shown.height() / 2 / std::tan(qDegreesToRadians(m_backdropFieldOfView / 2.0));
}

float ViewCamera::fieldOfView() const
{
    return static_cast<float>(
        qRadiansToDegrees(2 * std::atan(screen().height() / 2 / focalLength())));
}

Ray ViewCamera::rayThrough(QPointF screenPosition) const
{
    const QVector2D slope((screenPosition - screen().center()) / focalLength());
    // Screen y runs down and world y up, hence the minus.
    const QVector3D ahead = QVector3D(slope.x(), -slope.y(), 1).normalized();
    return {object().worldPosition(), object().worldRotation().rotatedVector(ahead)};
}

std::optional<QPointF> ViewCamera::toScreen(QVector3D worldPosition) const
{
    const QVector3D seen = object().worldMatrix().inverted().map(worldPosition);
    // This also keeps the division below from meeting zero.
    if (seen.z() <= 0)
        return std::nullopt;
    return screen().center() + QPointF(seen.x(), -seen.y()) * (focalLength() / seen.z());
}

} // namespace orbicard
