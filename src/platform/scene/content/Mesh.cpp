#include "platform/scene/content/Mesh.h"

#include "platform/scene/Math.h"

namespace orbicard {

Mesh::Mesh(std::vector<Part> parts) : m_parts(std::move(parts))
{
    for (const Part& part : m_parts) {
        for (const Vertex& vertex : part.vertices) {
            m_bounds.include(vertex.position);
            m_jointsNeeded = std::max(m_jointsNeeded, std::ranges::max(vertex.joints) + 1);
        }
    }
}

MeshPtr Mesh::rectangle(QSizeF size)
{
    Part part{.indices = {0, 1, 2, 0, 2, 3}};
    for (const QVector2D uv : {QVector2D(0, 0), {0, 1}, {1, 1}, {1, 0}}) {
        const QVector3D position((uv.x() - 0.5F) * size.width(), (0.5F - uv.y()) * size.height(),
                                 0);
        part.vertices.push_back({.position = position, .normal = -zAxis, .uv = uv});
    }
    return std::make_shared<Mesh>(std::vector{std::move(part)});
}

} // namespace orbicard
