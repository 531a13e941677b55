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
    m_materials.resize(std::max<std::size_t>(m_mesh->parts().size(), 1));
}

} // namespace orbicard
