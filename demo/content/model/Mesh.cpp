/*
 * Builds triangle meshes by sampling functions, and reshapes them. `surface` makes the grids:
 * `lathe`, `bar` and `panel` give it a point function, and `sphere` is a lathe over a half circle.
 * Positions, normals and uvs run in parallel, one entry for each vertex, and the indices are 16
 * bits wide, so a mesh can address at most 65,536 vertices.
 */
#include "demo/content/model/Mesh.h"

#include <algorithm>
#include <cmath>

namespace orbicard::demo {

Mesh& Mesh::operator+=(const Mesh& other)
{
    // Must come before the positions are appended, as their old count is the shift: after 4
    // vertices, index 0 becomes 4.
    for (const std::uint16_t index : other.indices)
        indices.push_back(index + positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
    return *this;
}

Mesh Mesh::transformed(const QMatrix4x4& matrix) const
{
    Mesh result = *this;
    for (QVector3D& position : result.positions)
        position = matrix.map(position);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly, so
    // `matrix` must be invertible.
    const QMatrix4x4 forNormals = matrix.inverted().transposed();
    for (QVector3D& normal : result.normals)
        normal = forNormals.mapVector(normal).normalized();
    return result;
}

Mesh Mesh::moved(double x, double y, double z) const
{
    QMatrix4x4 matrix;
    matrix.translate(x, y, z);
    return transformed(matrix);
}

Mesh Mesh::turned(double degrees, QVector3D axis) const
{
    QMatrix4x4 matrix;
    matrix.rotate(degrees, axis);
    return transformed(matrix);
}

Mesh Mesh::withFlatTexture(double side) const
{
    Mesh result = *this;
    for (std::size_t i = 0; i < uvs.size(); ++i)
        result.uvs[i] = QVector2D(0.5 + positions[i].x() / side, 0.5 - positions[i].y() / side);
    return result;
}

Mesh surface(int columns, int rows, const std::function<QVector3D(double, double)>& point)
{
    // Slopes are taken a little inside the edges, where a surface may close to a point.
    constexpr double step = 0.004;
    const auto normalAt = [&](double u, double v) {
        // Keeps the samples below within 0 to 1. At v = 0 the slope is taken at 0.008, from points
        // at 0.004 and 0.012.
        u = std::clamp(u, step, 1 - step);
        v = std::clamp(v, 2 * step, 1 - 2 * step);
        const QVector3D down = (point(u, v + step) - point(u, v - step)) / step;
        const QVector3D right = (point(u + step, v) - point(u - step, v)) / step;
        const QVector3D normal = QVector3D::normal(down, right);
        return normal.isNull() ? yAxis : normal;
    };
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const double u = static_cast<double>(column) / columns;
            const double v = static_cast<double>(row) / rows;
            mesh.positions.push_back(point(u, v));
            mesh.normals.push_back(normalAt(u, v));
            mesh.uvs.emplace_back(u, v);
            if (row == rows || column == columns)
                continue;
            const int corner = row * (columns + 1) + column;
            // Two triangles, anticlockwise from the front. With 8 columns, the first cell gives 0,
            // 9, 1 and 1, 9, 10.
            for (const int offset : {0, columns + 1, 1, 1, columns + 1, columns + 2})
                mesh.indices.push_back(corner + offset);
        }
    }
    return mesh;
}

Mesh lathe(const Points& profile, int columns, int rows)
{
    Mesh mesh = surface(columns, rows, [&](double u, double v) {
        const QPointF at = along(profile, v);
        return QVector3D(-at.x() * std::sin(u * fullTurn), at.y(),
                         -at.x() * std::cos(u * fullTurn));
    });
    // Replaces v by the distance travelled down the column, then divides by the whole length:
    // three rows that lie 1 and 3 apart get v = 0, 0.25 and 1. The last vertex's length serves all
    // columns, as they are turned copies of one curve.
    const std::size_t stride = columns + 1;
    for (std::size_t i = stride; i < mesh.uvs.size(); ++i)
        mesh.uvs[i].setY(mesh.uvs[i - stride].y() +
                         mesh.positions[i].distanceToPoint(mesh.positions[i - stride]));
    const float length = mesh.uvs.back().y();
    for (QVector2D& uv : mesh.uvs)
        uv.setY(uv.y() / length);
    return mesh;
}

Mesh sphere(double radius, int columns)
{
    return lathe(trace(24, [&](double t) { return polar(radius, pi / 2 - pi * t); }), columns,
                 columns / 2);
}

Mesh bar(const std::function<QPointF(double)>& centre, double radius, int rows)
{
    return surface(8, rows, [&](double u, double v) {
        // `centre` is called slightly outside 0 to 1 here, at -0.001 and 1.001 for the ends, and
        // must have a heading there too.
        const QVector3D heading(centre(v + 0.001) - centre(v - 0.001));
        const QVector3D side = QVector3D::crossProduct(zAxis, heading * 1000).normalized();
        const QPointF round = polar(radius, u * fullTurn);
        return QVector3D(centre(v)) - side * round.y() - zAxis * round.x();
    });
}

Mesh panel(double width, double height)
{
    return surface(1, 1, [&](double u, double v) {
        return QVector3D((u - 0.5) * width, (0.5 - v) * height, 0);
    });
}

} // namespace orbicard::demo
