/*
 * Samples a smooth curve into straight pieces and keeps the running length at each corner, so that
 * a distance becomes a place by binary search and interpolation. Both vectors grow together, and
 * the lengths rise strictly.
 */
#include "ar/behaviours/Path.h"

#include "platform/scene/Math.h"

#include <algorithm>

namespace orbicard {
namespace {

constexpr int piecesPerSpan = 16;

/// The Catmull-Rom curve from `b` to `c`.
QVector3D curve(QVector3D a, QVector3D b, QVector3D c, QVector3D d, float t)
{
    return b + 0.5F * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

} // namespace

Path::Path(const std::vector<QVector3D>& points) : m_corners{points.front()}, m_distances{0}
{
    const auto last = std::ssize(points) - 1;
    const bool isClosed = last > 1 && nearlyEqual(points.front(), points.back());
    // A closed path wraps round and skips the repeated last point: with last = 4, index -1 gives 3
    // and 5 gives 1. An open one repeats its end points.
    const auto point = [&](std::ptrdiff_t i) {
        return points[isClosed ? (i + last) % last : std::clamp<std::ptrdiff_t>(i, 0, last)];
    };
    for (std::ptrdiff_t i = 0; i < last; ++i) {
        for (int piece = 1; piece <= piecesPerSpan; ++piece) {
            const QVector3D corner = curve(point(i - 1), point(i), point(i + 1), point(i + 2),
                                           static_cast<float>(piece) / piecesPerSpan);
            const float distance = length() + corner.distanceToPoint(m_corners.back());
            // Drops corners that add no length, as at() divides by the length of a piece.
            if (distance > length() && std::isfinite(distance)) {
                m_corners.push_back(corner);
                m_distances.push_back(distance);
            }
        }
    }
}

Path::Place Path::at(float distance) const
{
    if (m_corners.size() == 1)
        return {m_corners.front(), {}};
    // Leaving out both outer entries keeps end[-1] and end[0] valid for every distance. With
    // lengths 0, 2 and 5, distance 3 selects the second piece at a share of 1/3.
    const auto end = std::upper_bound(m_distances.begin() + 1, m_distances.end() - 1, distance);
    const auto to = static_cast<std::size_t>(end - m_distances.begin());
    const float share = (distance - end[-1]) / (end[0] - end[-1]);
    return {lerp(m_corners[to - 1], m_corners[to], share), m_corners[to] - m_corners[to - 1]};
}

} // namespace orbicard
