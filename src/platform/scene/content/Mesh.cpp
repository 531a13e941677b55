/*
 * Holds triangle data that is measured once, on construction, and can then be shared. `morphed`
 * leaves the part as it is and returns a deformed copy of its vertices, while `rectangle` builds a
 * flat quad ready for use.
 */
#include "platform/scene/content/Mesh.h"

#include "platform/scene/Math.h"

namespace orbicard {

Mesh::Mesh(std::vector<Part> parts, std::vector<float> weights)
    : m_parts(std::move(parts)), m_weights(std::move(weights))
{
    for (const Part& part : m_parts) {
        for (const Vertex& vertex : part.vertices) {
            m_bounds.include(vertex.position);
            // Joint indices start at 0, so the need is the highest plus one: joints {0, 3, 1, 0}
            // need 4. Unskinned vertices hold zeros, so a mesh with at least one vertex needs at
            // least 1.
            m_jointsNeeded = std::max(m_jointsNeeded, std::ranges::max(vertex.joints) + 1);
        }
    }
}

std::vector<Mesh::Vertex> Mesh::morphed(const Part& part, std::span<const float> weights)
{
    std::vector<Vertex> vertices = part.vertices;
    bool bendsNormals = false;
    for (std::size_t i = 0; i < std::min(part.targets.size(), weights.size()); ++i) {
        const MorphTarget& target = part.targets[i];
        const float weight = weights[i];
        // Most targets rest at any moment, and a face can have dozens.
        if (weight == 0)
            continue;
        for (std::size_t v = 0; v < target.positions.size(); ++v)
            vertices[v].position += target.positions[v] * weight;
        for (std::size_t v = 0; v < target.normals.size(); ++v)
            vertices[v].normal += target.normals[v] * weight;
        bendsNormals = bendsNormals || !target.normals.empty();
    }
    // Added offsets change a normal's length, so this is needed only when a target with a weight
    // has moved normals.
    if (bendsNormals)
        std::ranges::for_each(vertices, [](Vertex& vertex) { vertex.normal.normalize(); });
    return vertices;
}

MeshPtr Mesh::rectangle(QSizeF size)
{
    Part part{.indices = {0, 1, 2, 0, 2, 3}};
    for (const QVector2D uv : {QVector2D(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
        // v runs down while y runs up, hence the opposite signs. For a size of 2 by 1, uv (0, 0)
        // lands at (-1, 0.5) and uv (1, 1) at (1, -0.5).
        const QVector3D position((uv.x() - 0.5F) * size.width(), (0.5F - uv.y()) * size.height(),
                                 0);
        part.vertices.push_back({.position = position, .normal = -zAxis, .uv = uv});
    }
    return std::make_shared<Mesh>(std::vector{std::move(part)});
}

} // namespace orbicard
