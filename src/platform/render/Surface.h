#pragma once

#include "platform/scene/content/Material.h"
#include "platform/scene/content/Mesh.h"

#include <QList>
#include <QMatrix4x4>

#include <map>
#include <optional>
#include <string_view>

class QObject;
class QQuick3DGeometry;
class QQuick3DObject;
class QQuick3DTextureData;

namespace orbicard {

class GpuResources;

/// Draws one part of a mesh with one material: the C++ side of qml/Surface.qml.
class Surface {
public:
    /// `part` must outlive the surface. `jointCount` is 0 without a skin.
    Surface(const Mesh::Part& part, std::size_t jointCount, QQuick3DObject& root,
            GpuResources& resources);
    ~Surface();

    /// Does nothing when it is the same as before.
    void setMaterial(const Material& material);

    /// From the mesh's space into the camera's: one matrix, or with a skin one for each joint.
    void place(const QList<QMatrix4x4>& placements);

    /// Draws the vertices that its part has now. Only for a part that no other surface draws.
    void reshape();

private:
    struct Slot {
        Texture texture;
        std::shared_ptr<QQuick3DTextureData> pixels;
    };

    void setTexture(const char* slotName, const Texture& texture);

    GpuResources& m_resources;
    const Mesh::Part& m_part;
    bool m_isSkinned;
    std::optional<Material> m_material;
    std::shared_ptr<QQuick3DGeometry> m_geometry;
    std::map<std::string_view, Slot> m_slots;
    std::unique_ptr<QQuick3DObject> m_model;
    QObject* m_shader;
};

} // namespace orbicard
