#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

// Space is left-handed: x right, y up, z away from the camera. Euler angles are in degrees and are
// applied about z, then x, then y.
namespace orbicard {

inline constexpr QVector3D xAxis(1, 0, 0);
inline constexpr QVector3D yAxis(0, 1, 0);
inline constexpr QVector3D zAxis(0, 0, 1);
inline constexpr QVector3D unitScale(1, 1, 1);

[[nodiscard]] QQuaternion fromEuler(QVector3D degrees);

/// Each angle lies in [0, 360).
[[nodiscard]] QVector3D toEuler(QQuaternion rotation);

/// The squared distance between the two is below 1e-10.
[[nodiscard]] bool nearlyEqual(QVector3D a, QVector3D b);

/// `t` is limited to 0..1, and 1 gives exactly `to`.
[[nodiscard]] QVector3D lerp(QVector3D from, QVector3D to, float t);
[[nodiscard]] QQuaternion slerp(QQuaternion from, QQuaternion to, float t);

struct Ray {
    QVector3D origin;
    /// Of length 1.
    QVector3D direction;
};

} // namespace orbicard
