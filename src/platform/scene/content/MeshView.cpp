/*
 * Keeps a mesh, its materials and its morph weights in step, which `setMesh` does for the
 * constructor too.
 */
#include "platform/scene/content/MeshView.h"

namespace orbicard {

MeshView::MeshView(MeshPtr mesh, std::vector<Material> materials)
    : m_materials(std::move(materials))
{
    setMesh(std::move(mesh));
}

void MeshView::setMesh(MeshPtr mesh)
{
    m_mesh = std::move(mesh);
    // Parts that remain keep their materials. A mesh without parts still gets one, so `material()`
    // has something to return.
    m_materials.resize(std::max<std::size_t>(m_mesh->parts().size(), 1));
    m_weights = m_mesh->weights();
}

void MeshView::setWeight(std::size_t target, float weight)
{
    if (target < m_weights.size())
        m_weights[target] = weight;
}

} // namespace orbicard
