/*
 * Compares vectors by the length of their difference, so `IsNear` allows 0.001 in total, not on
 * each axis.
 */
#pragma once

#include <QVector3D>

#include <gmock/gmock.h>

inline void PrintTo(const QVector3D& vector, std::ostream* out)
{
    *out << '(' << vector.x() << ", " << vector.y() << ", " << vector.z() << ')';
}

namespace orbicard {

MATCHER_P2(IsWithin, distance, expected, "")
{
    return (arg - expected).length() <= distance;
}

inline auto IsNear(QVector3D expected)
{
    return IsWithin(1e-3F, expected);
}

} // namespace orbicard
