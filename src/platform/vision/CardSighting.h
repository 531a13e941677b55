#pragma once

#include "platform/vision/ImageTarget.h"

#include <QPointF>
#include <QQuaternion>
#include <QVector3D>

#include <array>

namespace orbicard {

/// Where a card is in one frame.
struct CardSighting {
    ImageTarget target;
    /// The pose of the card's centre in the scene's space: x right, y up, z away from the camera,
    /// in card widths. An upright card that faces the camera has no rotation.
    QVector3D position;
    QQuaternion rotation;
    /// The card's outer top left, top right, bottom right and bottom left, projected through that
    /// pose, in pixels whose centres are whole numbers.
    std::array<QPointF, 4> corners;
};

} // namespace orbicard
