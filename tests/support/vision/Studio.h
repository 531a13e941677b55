#pragma once

#include <QImage>
#include <QQuaternion>
#include <QVector3D>

#include <array>
#include <vector>

namespace orbicard {

/// Where a card is held, in the scene's space and in card widths.
struct CardPlace {
    QVector3D position{0, 0, 2};
    QQuaternion rotation;
};

/// Takes grey pictures of a card through an ideal camera, and knows where the card really is.
struct Studio {
    using Corners = std::array<QPointF, 4>;

    QSize size{640, 360};
    /// Vertical, in degrees.
    double fieldOfView = 60;
    /// Of `size`; null for plain grey.
    QImage background;

    [[nodiscard]] QImage photograph(const QImage& card, const CardPlace& place = {}) const;
    /// One exposure during which the card passes through all of `path`. With no places, the
    /// background alone.
    [[nodiscard]] QImage expose(const QImage& card, const std::vector<CardPlace>& path) const;

    /// Outer top left, top right, bottom right and bottom left; pixel centres are whole numbers.
    [[nodiscard]] Corners corners(const QImage& card, const CardPlace& place) const;
    /// In pixels.
    [[nodiscard]] double focalLength() const;
};

/// The mean distance between matching corners.
[[nodiscard]] double cornerError(const Studio::Corners& first, const Studio::Corners& second);

} // namespace orbicard
