#include "platform/scene/Math.h"

#include <QtMath>

#include <cmath>

namespace orbicard {
namespace {

float wrappedDegrees(double radians)
{
    // Rounding must not turn "no rotation" into 359.99998°.
    constexpr double noise = 1e-4;
    const double degrees = qRadiansToDegrees(radians);
    if (std::abs(degrees) < noise)
        return 0;
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

} // namespace

QQuaternion fromEuler(QVector3D degrees)
{
    return QQuaternion::fromEulerAngles(degrees);
}

// QQuaternion::toEulerAngles is unstable at 90° about x, which is exactly how models stand upright.
QVector3D toEuler(QQuaternion rotation)
{
    const double w = rotation.scalar();
    const double x = rotation.x();
    const double y = rotation.y();
    const double z = rotation.z();
    const double norm = w * w + x * x + y * y + z * z;
    const double sinX = 2 * (w * x - y * z) / norm;

    constexpr double pole = 1 - 1e-9;
    if (std::abs(sinX) > pole) {
        // The turns about y and z coincide here, so the whole of it is given to y.
        return {sinX > 0 ? 90.F : 270.F,
                wrappedDegrees(std::atan2(2 * (w * y - x * z), norm - 2 * (y * y + z * z))), 0};
    }
    return {wrappedDegrees(std::asin(sinX)),
            wrappedDegrees(std::atan2(2 * (w * y + x * z), norm - 2 * (x * x + y * y))),
            wrappedDegrees(std::atan2(2 * (w * z + x * y), norm - 2 * (x * x + z * z)))};
}

bool nearlyEqual(QVector3D a, QVector3D b)
{
    return (a - b).lengthSquared() < 1e-10F;
}

QVector3D lerp(QVector3D from, QVector3D to, float t)
{
    return t >= 1 ? to : from + (to - from) * std::max(t, 0.F);
}

QQuaternion slerp(QQuaternion from, QQuaternion to, float t)
{
    return t >= 1 ? to : QQuaternion::slerp(from, to, t).normalized();
}

} // namespace orbicard
