#include "platform/render/MeshMirror.h"

#include "platform/render/Surface.h"

namespace orbicard {
namespace {

std::vector<Bounds> boundsByJoint(const Mesh& mesh, std::size_t jointCount)
{
    std::vector<Bounds> bounds(jointCount);
    for (const Mesh::Part& part : mesh.parts()) {
        for (const Mesh::Vertex& vertex : part.vertices) {
            for (int i = 0; i < 4; ++i) {
                if (vertex.weights[i] != 0)
                    bounds.at(vertex.joints[i]).include(vertex.position);
            }
        }
    }
    return bounds;
}

void addCorners(std::vector<QVector3D>& points, const Bounds& box, const QMatrix4x4& placement)
{
    for (int corner = 0; corner < 8 && !box.isEmpty; ++corner) {
        const QVector3D side(corner & 1, corner >> 1 & 1, corner >> 2);
        points.push_back(placement.map(box.lowest + box.size() * side));
    }
}

} // namespace

MeshMirror::MeshMirror(MeshView& view, QQuick3DObject& root, GpuResources& resources)
    : m_view(&view),
      m_mesh(view.mesh()),
      m_jointCount(view.joints().size()),
      m_bounds(m_jointCount > 0 ? boundsByJoint(*m_mesh, m_jointCount)
                                : std::vector{m_mesh->bounds()})
{
    for (const Mesh::Part& part : m_mesh->parts())
        m_surfaces.push_back(std::make_unique<Surface>(part, m_jointCount, root, resources));
}

MeshMirror::~MeshMirror() = default;

bool MeshMirror::isFor(const MeshView& view) const
{
    return m_view == &view && m_mesh == view.mesh() && m_jointCount == view.joints().size();
}

void MeshMirror::update(const QMatrix4x4& placement, const QMatrix4x4& worldToView)
{
    for (std::size_t i = 0; i < m_surfaces.size(); ++i)
        m_surfaces[i]->setMaterial(m_view->materials()[i]);

    QList<QMatrix4x4> placements =
        m_jointCount > 0 ? jointPlacements(placement, worldToView) : QList{placement};
    if (placements == m_placements)
        return;
    m_placements = std::move(placements);

    for (const auto& surface : m_surfaces)
        surface->place(m_placements);
    m_reach.clear();
    for (qsizetype i = 0; i < m_placements.size(); ++i)
        addCorners(m_reach, m_bounds[i], m_placements[i]);
}

QList<QMatrix4x4> MeshMirror::jointPlacements(const QMatrix4x4& placement,
                                              const QMatrix4x4& worldToView) const
{
    QList<QMatrix4x4> placements;
    for (const auto& [object, inverseBindMatrix] : m_view->joints())
        placements << (object ? worldToView * object->worldMatrix() * inverseBindMatrix
                              : placement);
    return placements;
}

} // namespace orbicard
