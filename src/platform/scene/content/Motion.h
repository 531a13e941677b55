#pragma once

#include <QString>
#include <QVector4D>

#include <memory>
#include <vector>

namespace orbicard {

/// How one property of one object changes over time.
struct MotionTrack {
    /// A weight is that of one morph target of the object's mesh.
    enum class Property { Position, Rotation, Scale, Weight };
    enum class Interpolation { Step, Linear, Spline };

    /// Index into the objects that the `MotionPlayer` is given.
    int target = 0;
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    /// Seconds, never falling; there is at least one.
    std::vector<float> times;
    /// One for each time; for a spline three: the tangent in, the value and the tangent out.
    /// A rotation is a quaternion (x, y, z, w); the other properties leave w unused, and a weight
    /// is x alone.
    std::vector<QVector4D> values;
    /// For a weight, which morph target it is for.
    int morphTarget = 0;

    /// Before the first time and after the last, the value there holds.
    [[nodiscard]] QVector4D at(float time) const;

    /// The value `share` of the way from one to the other.
    [[nodiscard]] static QVector4D blend(Property property, QVector4D from, QVector4D to,
                                         float share);
};

/// A named animation clip.
struct Motion {
    QString name;
    bool loops = true;
    /// Seconds.
    float duration = 0;
    std::vector<MotionTrack> tracks;
};

using MotionPtr = std::shared_ptr<const Motion>;

} // namespace orbicard
