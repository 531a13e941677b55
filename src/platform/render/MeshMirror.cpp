/*
 * Keeps a set of drawn surfaces, one for each part of a mesh, in step with a `MeshView`. `update`
 * hands on the materials and, when the morph weights or placements have changed, places the
 * surfaces anew and works out the corner points of their reach. Morphing changes the mirror's own
 * copies of the parts, while a skin supplies a matrix for each joint. Mesh and joint count are
 * fixed on construction, so `isFor` must be asked before `update`, and a new mirror made when it
 * says no.
 */
#include "platform/render/MeshMirror.h"

#include "platform/render/Surface.h"

namespace orbicard {
namespace {

/// Of the vertices that each joint moves; without a skin, of all.
std::vector<Bounds> boundsByJoint(const std::vector<Mesh::Part>& parts, std::size_t jointCount)
{
    // Box i belongs to placement i in `update`, so an unskinned mesh still needs one box. A joint
    // that moves no vertex keeps an empty box, which `addCorners` passes over.
    std::vector<Bounds> bounds(std::max<std::size_t>(jointCount, 1));
    for (const Mesh::Part& part : parts) {
        for (const Mesh::Vertex& vertex : part.vertices) {
            for (int i = 0; i < 4 && jointCount > 0; ++i) {
                // A vertex with weights 0.5, 0.5, 0, 0 widens the boxes of two joints. If weights
                // are not negative and add up to 1, the blended vertex lies between the places
                // those joints give it, so the corners of the boxes enclose it. The joint index of
                // a zero weight is not read; one out of range with a weight makes `at` throw.
                if (vertex.weights[i] != 0)
                    bounds.at(vertex.joints[i]).include(vertex.position);
            }
            if (jointCount == 0)
                bounds[0].include(vertex.position);
        }
    }
    return bounds;
}

/// Copies of the parts of a mesh that has morph targets, without those; none for another mesh.
std::vector<Mesh::Part> toMorph(const Mesh& mesh)
{
    std::vector<Mesh::Part> copies;
    if (mesh.weights().empty())
        return copies;
    for (const Mesh::Part& part : mesh.parts())
        copies.push_back({.vertices = part.vertices, .indices = part.indices});
    return copies;
}

void addCorners(std::vector<QVector3D>& points, const Bounds& box, const QMatrix4x4& placement)
{
    for (int corner = 0; corner < 8 && !box.isEmpty; ++corner) {
        // The three bits of `corner` choose the low or high side on x, y and z: 5, binary 101,
        // gives (1, 0, 1).
        const QVector3D side(corner & 1, corner >> 1 & 1, corner >> 2);
        points.push_back(placement.map(box.lowest + box.size() * side));
    }
}

} // namespace

// `drawnParts` is already called while `m_bounds` is initialised, so `m_mesh` and `m_morphed` must
// be declared before it.
MeshMirror::MeshMirror(MeshView& view, QQuick3DObject& root, GpuResources& resources)
    : m_view(&view),
      m_mesh(view.mesh()),
      m_jointCount(view.joints().size()),
      m_morphed(toMorph(*m_mesh)),
      m_weights(m_mesh->weights().size()),
      // A mesh that neither bends nor morphs has its bounds already.
      m_bounds(m_jointCount == 0 && m_morphed.empty() ? std::vector{m_mesh->bounds()}
                                                      : boundsByJoint(drawnParts(), m_jointCount))
{
    for (const Mesh::Part& part : drawnParts())
        m_surfaces.push_back(std::make_unique<Surface>(part, m_jointCount, root, resources));
}

const std::vector<Mesh::Part>& MeshMirror::drawnParts() const
{
    return m_morphed.empty() ? m_mesh->parts() : m_morphed;
}

MeshMirror::~MeshMirror() = default;

bool MeshMirror::isFor(const MeshView& view) const
{
    return m_view == &view && m_mesh == view.mesh() && m_jointCount == view.joints().size();
}

void MeshMirror::update(const QMatrix4x4& placement, const QMatrix4x4& worldToView)
{
    // Done before the early return, because materials can change while nothing moves. The view
    // must have a material for each part.
    for (std::size_t i = 0; i < m_surfaces.size(); ++i)
        m_surfaces[i]->setMaterial(m_view->materials()[i]);

    QList<QMatrix4x4> placements =
        m_jointCount > 0 ? jointPlacements(placement, worldToView) : QList{placement};
    // `morph` stands first so that it runs every time; behind the comparison it would be skipped
    // whenever the placements had changed.
    if (!morph() && placements == m_placements)
        return;
    m_placements = std::move(placements);

    for (const auto& surface : m_surfaces)
        surface->place(m_placements);
    m_reach.clear();
    for (qsizetype i = 0; i < m_placements.size(); ++i)
        addCorners(m_reach, m_bounds[i], m_placements[i]);
}

bool MeshMirror::morph()
{
    if (m_morphed.empty() || m_view->weights() == m_weights)
        return false;
    m_weights = m_view->weights();
    for (std::size_t i = 0; i < m_morphed.size(); ++i) {
        // Starts from the mesh's own part, not from the last result, so going from weight 0.5 to
        // 0.7 does not add the two up.
        m_morphed[i].vertices = Mesh::morphed(m_mesh->parts()[i], m_weights);
        m_surfaces[i]->reshape();
    }
    m_bounds = boundsByJoint(m_morphed, m_jointCount);
    return true;
}

QList<QMatrix4x4> MeshMirror::jointPlacements(const QMatrix4x4& placement,
                                              const QMatrix4x4& worldToView) const
{
    QList<QMatrix4x4> placements;
    // Read from right to left: from the mesh into the joint's bind space, out to the world by the
    // joint's present place, then into the view. The mesh's own placement counts only for a joint
    // without an object.
    for (const auto& [object, inverseBindMatrix] : m_view->joints())
        placements << (object ? worldToView * object->worldMatrix() * inverseBindMatrix
                              : placement);
    return placements;
}

} // namespace orbicard
