#pragma once

#include "platform/scene/content/Bounds.h"

#include <QSizeF>
#include <QVector2D>
#include <QVector4D>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace orbicard {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles, in parts that each take one material. It never changes, so objects share it.
class Mesh {
public:
    struct Vertex {
        QVector3D position;
        QVector3D normal;
        /// Two sets of texture coordinates; a texture says which places it.
        QVector2D uv;
        QVector2D uv1;
        QVector4D colour{1, 1, 1, 1};
        /// Indices into the joints of a skin, and their shares, which add up to 1.
        std::array<std::int32_t, 4> joints{};
        QVector4D weights{1, 0, 0, 0};
    };

    /// A shape that a part can take: how far each vertex moves when its weight is 1.
    struct MorphTarget {
        /// Each is empty, or has one for each vertex.
        std::vector<QVector3D> positions;
        std::vector<QVector3D> normals;
    };

    struct Part {
        std::vector<Vertex> vertices;
        /// Three to a triangle, which runs anticlockwise when seen from its front.
        std::vector<std::uint32_t> indices;
        /// None, or as many as the mesh has weights.
        std::vector<MorphTarget> targets;
    };

    /// `weights` are those of the morph targets when an object gives none of its own.
    explicit Mesh(std::vector<Part> parts, std::vector<float> weights = {});

    /// A rectangle about the origin in the xy plane, facing the camera (−z), its picture upright.
    [[nodiscard]] static MeshPtr rectangle(QSizeF size);

    [[nodiscard]] const std::vector<Part>& parts() const { return m_parts; }
    [[nodiscard]] const Bounds& bounds() const { return m_bounds; }
    /// How many joints a skin must have to serve this mesh.
    [[nodiscard]] int jointsNeeded() const { return m_jointsNeeded; }

    /// One for each morph target; empty when the mesh has none.
    [[nodiscard]] const std::vector<float>& weights() const { return m_weights; }

    /// The vertices of `part` with its morph targets added in by `weights`, of which it takes as
    /// many as it has targets. Normals stay of unit length.
    [[nodiscard]] static std::vector<Vertex> morphed(const Part& part,
                                                     std::span<const float> weights);

private:
    std::vector<Part> m_parts;
    std::vector<float> m_weights;
    Bounds m_bounds;
    int m_jointsNeeded = 0;
};

} // namespace orbicard
