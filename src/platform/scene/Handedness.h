#pragma once

#include "platform/scene/Math.h"

// glTF and Qt Quick 3D are right-handed, with z towards the viewer. Reversing z takes anything from
// their space into the scene's, and back again.
namespace orbicard {

[[nodiscard]] inline QVector3D withZReversed(QVector3D point)
{
    return {point.x(), point.y(), -point.z()};
}

[[nodiscard]] inline QQuaternion withZReversed(QQuaternion rotation)
{
    return {rotation.scalar(), -rotation.x(), -rotation.y(), rotation.z()};
}

[[nodiscard]] inline QMatrix4x4 withZReversed(const QMatrix4x4& transform)
{
    QMatrix4x4 reversal;
    reversal.scale(1, 1, -1);
    return reversal * transform * reversal;
}

} // namespace orbicard
