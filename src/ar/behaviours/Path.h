#pragma once

#include <QVector3D>

#include <vector>

namespace orbicard {

/// A smooth curve through points, measured by the distance along it. One that ends where it starts
/// is smooth there too.
class Path {
public:
    struct Place {
        QVector3D position;
        /// Of no particular length; null on a path without length.
        QVector3D direction;
    };

    /// There must be at least one point.
    explicit Path(const std::vector<QVector3D>& points);

    [[nodiscard]] float length() const { return m_distances.back(); }

    /// Beyond either end, that end.
    [[nodiscard]] Place at(float distance) const;

private:
    /// The curve as short straight pieces, and the distance to each corner.
    std::vector<QVector3D> m_corners;
    std::vector<float> m_distances;
};

} // namespace orbicard
