#pragma once

#include "platform/scene/content/MeshView.h"

#include <QList>

class QQuick3DObject;

namespace orbicard {

class GpuResources;
class Surface;

/// Keeps the surfaces that draw one `MeshView` in step with it.
class MeshMirror {
public:
    MeshMirror(MeshView& view, QQuick3DObject& root, GpuResources& resources);
    ~MeshMirror();

    /// False once the view has another mesh or skin, which takes a new mirror.
    [[nodiscard]] bool isFor(const MeshView& view) const;

    /// Both matrices lead into the camera's space: from the view's object, and from the world.
    void update(const QMatrix4x4& placement, const QMatrix4x4& worldToView);

    /// Points in the camera's space between which the whole mesh lies.
    [[nodiscard]] const std::vector<QVector3D>& reach() const { return m_reach; }

private:
    [[nodiscard]] const std::vector<Mesh::Part>& drawnParts() const;
    /// Takes on the view's weights, if they changed; returns whether they did.
    bool morph();
    [[nodiscard]] QList<QMatrix4x4> jointPlacements(const QMatrix4x4& placement,
                                                    const QMatrix4x4& worldToView) const;

    Weak<MeshView> m_view;
    MeshPtr m_mesh;
    std::size_t m_jointCount;
    /// A mesh with morph targets is drawn from copies of its parts, shaped by the weights last
    /// drawn, so that the shared mesh stays as it is.
    std::vector<Mesh::Part> m_morphed;
    std::vector<float> m_weights;
    std::vector<std::unique_ptr<Surface>> m_surfaces;
    /// Of the vertices that each joint moves; without a skin, just that of the mesh.
    std::vector<Bounds> m_bounds;
    /// One for each of `m_bounds`, as last drawn.
    QList<QMatrix4x4> m_placements;
    std::vector<QVector3D> m_reach;
};

} // namespace orbicard
