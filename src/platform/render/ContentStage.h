#pragma once

#include <QMatrix4x4>

#include <map>
#include <memory>
#include <vector>

class QQuickItem;

namespace orbicard {

class GpuResources;
class MeshMirror;
class MeshView;
class ViewCamera;

struct SeenMesh {
    MeshView* view;
    /// From its object's space into the camera's.
    QMatrix4x4 placement;
};

/// The 3D view of one camera, which exists only while it has something to draw.
///
/// It covers only the part of the screen that the meshes may touch, because clearing, resolving and
/// blending an anti-aliased picture costs by the pixel, whether or not anything was drawn there.
class ContentStage {
public:
    /// `screen` fills the window.
    ContentStage(QQuickItem& screen, GpuResources& resources);
    ~ContentStage();

    /// Draws these meshes from now on, and no others.
    void show(const std::vector<SeenMesh>& meshes, const ViewCamera& camera);

private:
    void mirror(const std::vector<SeenMesh>& meshes, const ViewCamera& camera);
    void frame(float fieldOfView);
    void dropView();

    QQuickItem& m_screen;
    GpuResources& m_resources;
    std::unique_ptr<QQuickItem> m_view;
    std::map<const MeshView*, std::unique_ptr<MeshMirror>> m_mirrors;
    QMatrix4x4 m_projection;
};

} // namespace orbicard
