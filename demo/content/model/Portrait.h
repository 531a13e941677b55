#pragma once

#include "demo/content/model/Mesh.h"
#include "demo/content/paint/Canvas.h"

namespace orbicard::demo {

/// How a figure is shown in a picture. Angles are degrees.
struct Pose {
    QPointF origin;        ///< Where the figure's origin lands.
    double scale = 1;      ///< Pixels to a unit.
    double pitch = 10;     ///< How far from above it is seen.
    double yaw = 0;        ///< Its turn about its own upright axis.
    double roll = 0;       ///< Its anticlockwise turn in the picture.
    double ambient = 0.42; ///< The light on the side away from the lamp.
    double shadow = 0.45;  ///< The darkness of the shadow that it casts on the picture.
};

/// Paints a figure under studio light, so that a card shows the very model that stands on it.
void paintFigure(Canvas& canvas, const Figure& figure, const Pose& pose);

} // namespace orbicard::demo
