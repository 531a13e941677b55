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
    [[nodiscard]] QList<QMatrix4x4> jointPlacements(const QMatrix4x4& placement,
                                                    const QMatrix4x4& worldToView) const;

    Weak<MeshView> m_view;
    MeshPtr m_mesh;
    std::size_t m_jointCount;
    std::vector<std::unique_ptr<Surface>> m_surfaces;
    /// Of the vertices that each joint moves; without a skin, just that of the mesh.
    std::vector<Bounds> m_bounds;
    /// One for each of `m_bounds`, as last drawn.
    QList<QMatrix4x4> m_placements;
    std::vector<QVector3D> m_reach;
};

} // namespace orbicard
