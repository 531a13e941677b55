#pragma once

#include <QPointF>
#include <QVector3D>

namespace orbicard::Brisma::inline Service {

/// Geometry helpers on the running scene. Main thread only.
class Tools {
public:
    /// Where the main camera's ray through a screen point meets the plane z = 0; not finite for a
    /// ray that is parallel to it.
    static QVector3D GetWorldPos(QPointF screenPos);
};

} // namespace orbicard::Brisma::inline Service
