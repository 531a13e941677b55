/*
 * Samples a track at a moment by finding the keys on either side and then stepping, blending or
 * following a cubic Hermite curve between them.
 */
#include "platform/scene/content/Motion.h"

#include <QQuaternion>

#include <algorithm>

namespace orbicard {

QVector4D MotionTrack::at(float time) const
{
    const bool isSpline = interpolation == Interpolation::Spline;
    // A spline has three values to a key: key 2 has its tangent in at 6, its value at 7 and its
    // tangent out at 8.
    const auto valueOf = [&](std::size_t key) { return values[isSpline ? 3 * key + 1 : key]; };

    // The first key later than `time`. Where several keys share a time, the last of them counts,
    // so `span` below is always above 0.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0)
        return valueOf(0);
    const std::size_t last = next - 1;
    if (next == times.size() || interpolation == Interpolation::Step)
        return valueOf(last);

    const float span = times[next] - times[last];
    const float t = (time - times[last]) / span;
    if (!isSpline)
        return blend(property, valueOf(last), valueOf(next), t);

    const float eased = t * t * (3 - 2 * t);
    // Tangents are rates per second, so they are scaled to the length of this interval.
    const QVector4D leaving = values[3 * last + 2] * span;
    const QVector4D arriving = values[3 * next] * span;
    const QVector4D value = valueOf(last) * (1 - eased) + valueOf(next) * eased +
                            (leaving * (1 - t) - arriving * t) * t * (1 - t);
    // The curve runs through each component separately, which takes a quaternion off unit length.
    return property == Property::Rotation ? value.normalized() : value;
}

QVector4D MotionTrack::blend(Property property, QVector4D from, QVector4D to, float share)
{
    if (property == Property::Rotation)
        return QQuaternion::slerp(QQuaternion(from), QQuaternion(to), share).toVector4D();
    return from * (1 - share) + to * share;
}

} // namespace orbicard
