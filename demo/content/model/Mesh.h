#pragma once

#include "demo/content/paint/Curves.h"

#include <QImage>
#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>

#include <cstdint>
#include <vector>

namespace orbicard::demo {

/// Triangles in the modelling space: x right, y up, z towards the viewer, 1 unit a card's width.
struct Mesh {
    std::vector<QVector3D> positions;
    std::vector<QVector3D> normals;
    std::vector<QVector2D> uvs; ///< (0, 0) is a picture's top left.
    std::vector<std::uint16_t> indices;

    Mesh& operator+=(const Mesh& other);
    Mesh transformed(const QMatrix4x4& matrix) const;
    Mesh moved(double x, double y, double z) const;
    Mesh turned(double degrees, QVector3D axis) const;
    /// With its texture projected from the front, as a square of `side` around the origin.
    Mesh withFlatTexture(double side) const;
};

/// What a texture's alpha does.
enum class Cover { Solid, CutOut, Translucent };

/// A mesh and its look. Both of its sides are seen.
struct Part {
    Mesh mesh;
    QImage texture;
    double gloss = 0.3;    ///< From matt 0 to mirror-like 1.
    bool luminous = false; ///< Shows its texture as it is, whatever the light.
    Cover cover = Cover::Solid;
};

using Figure = std::vector<Part>;

constexpr QVector3D xAxis(1, 0, 0);
constexpr QVector3D yAxis(0, 1, 0);
constexpr QVector3D zAxis(0, 0, 1);

/// A grid over `point(u, v)`, with its texture at (u, v). Seen from the front, u runs to the
/// right and v downwards.
Mesh surface(int columns, int rows, const std::function<QVector3D(double, double)>& point);

/// The curve through `profile`, (radius, height) from the top down, turned about the y axis.
/// The texture runs evenly along the curve, and its middle faces the viewer.
Mesh lathe(const Points& profile, int columns, int rows);

Mesh sphere(double radius, int columns);

/// A round bar along `centre(t)`, a curve in the plane z = 0.
Mesh bar(const std::function<QPointF(double)>& centre, double radius, int rows);

/// A rectangle around the origin that faces the viewer.
Mesh panel(double width, double height);

} // namespace orbicard::demo
