#pragma once

#include <QVector3D>

#include <algorithm>

namespace orbicard {

/// A box along the axes. It is empty, and of size zero, until it includes a point.
struct Bounds {
    QVector3D lowest;
    QVector3D highest;
    bool isEmpty = true;

    [[nodiscard]] QVector3D size() const { return highest - lowest; }
    [[nodiscard]] QVector3D centre() const { return (lowest + highest) / 2; }

    void include(QVector3D point)
    {
        for (int axis = 0; axis < 3; ++axis) {
            lowest[axis] = isEmpty ? point[axis] : std::min(lowest[axis], point[axis]);
            highest[axis] = isEmpty ? point[axis] : std::max(highest[axis], point[axis]);
        }
        isEmpty = false;
    }
};

} // namespace orbicard
