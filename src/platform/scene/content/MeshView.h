#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/scene/content/Material.h"
#include "platform/scene/content/Mesh.h"

namespace orbicard {

/// Shows a mesh on its object while it runs; `setEnabled` shows and hides it. The materials are
/// its own, and a change to one is drawn in the same frame.
class MeshView : public Component {
public:
    /// One bone of a skin.
    struct Joint {
        Weak<SceneObject> object;
        /// Takes the mesh's vertices into the space of the joint as it was when they were bound.
        QMatrix4x4 inverseBindMatrix;
    };

    /// Parts for which no material is given get a plain white one.
    explicit MeshView(MeshPtr mesh, std::vector<Material> materials = {});

    /// Never null.
    [[nodiscard]] const MeshPtr& mesh() const { return m_mesh; }
    void setMesh(MeshPtr mesh);

    /// There is always at least one.
    [[nodiscard]] Material& material(std::size_t part = 0) { return m_materials.at(part); }
    [[nodiscard]] const std::vector<Material>& materials() const { return m_materials; }

    /// One for each of the mesh's morph targets, which it starts with.
    [[nodiscard]] const std::vector<float>& weights() const { return m_weights; }
    /// Does nothing for a target that the mesh lacks.
    void setWeight(std::size_t target, float weight);

    /// With joints, the vertices follow those and not the view's own object.
    [[nodiscard]] const std::vector<Joint>& joints() const { return m_joints; }
    void setJoints(std::vector<Joint> joints) { m_joints = std::move(joints); }

private:
    MeshPtr m_mesh;
    std::vector<Material> m_materials;
    std::vector<float> m_weights;
    std::vector<Joint> m_joints;
};

} // namespace orbicard
