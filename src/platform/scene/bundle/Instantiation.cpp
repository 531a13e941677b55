/*
 * Turns bundle contents into a live tree of scene objects. `instantiate` makes an inactive root,
 * lets a short-lived `Instantiation` fill it, and then activates it. Filling goes in passes over
 * the whole tree: objects, meshes, the scene's own components, then registered ones. Each pass
 * relies on what the earlier ones left in `m_objects` and `m_order`.
 */
#include "platform/scene/bundle/Instantiation.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/bundle/BundleContents.h"
#include "platform/scene/bundle/ComponentRegistry.h"
#include "platform/scene/content/MeshView.h"
#include "platform/scene/content/MotionPlayer.h"
#include "platform/scene/content/SoundSource.h"
#include "platform/scene/content/VideoSource.h"

namespace orbicard {
namespace {

class Instantiation {
public:
    explicit Instantiation(const BundleContents& contents)
        : m_contents(contents), m_objects(contents.nodes.size())
    {
    }

    /// `root` is inactive, so no component comes to life meanwhile.
    void fill(SceneObject& root)
    {
        // All objects have to exist before any component is made, because joints and fields may
        // name a node anywhere in the tree.
        addChildren(m_contents.root, root);

        // Meshes come first, because a motion player takes their weights as their rest, and the
        // scene's own components before the registered ones, which refer to them.
        for (const int index : m_order)
            addMesh(*m_objects[index], m_contents.nodes[index]);
        // Registered components wait here until every node has its own ones, so that
        // `ComponentValues::component` finds a player even on a node that comes later in
        // `m_order`.
        std::vector<std::pair<SceneObject*, ComponentValues>> others;
        for (const int index : m_order) {
            const BundleContents::Node& node = m_contents.nodes[index];
            SceneObject& object = *m_objects[index];
            for (const QJsonObject& fields : node.components) {
                const ComponentValues values(fields, m_contents, m_objects);
                if (!addOwnComponent(object, values))
                    others.emplace_back(&object, values);
            }
        }
        for (const auto& [object, values] : others) {
            // An unknown type costs only that component; the rest of the bundle is still made.
            if (const auto make = ComponentRegistry::find(values.text(u"type")))
                object->adopt(make(values));
            else
                Log::warning("A bundle has the unknown component " + values.text(u"type"));
        }
    }

private:
    void addChildren(int index, SceneObject& object)
    {
        // Works depth first: if root 4 has the children 2 and 0, and 2 has the child 1, `m_order`
        // becomes 4, 2, 1, 0. The nodes must form a tree, since the recursion ends only where
        // there are no children and `m_objects` has one place for each node.
        m_objects[index] = &object;
        m_order.push_back(index);
        for (const int childIndex : m_contents.nodes[index].children) {
            const BundleContents::Node& node = m_contents.nodes[childIndex];
            SceneObject& child = object.addChild(node.name, node.isActive);
            child.setLocalPosition(node.position);
            child.setLocalRotation(node.rotation);
            child.setLocalScale(node.scale);
            addChildren(childIndex, child);
        }
    }

    void addMesh(SceneObject& object, const BundleContents::Node& node) const
    {
        // A node without a mesh may still get a `MeshView` from its component list, in
        // `addOwnComponent`.
        if (!node.mesh)
            return;
        const BundleContents::ShadedMesh& shaded = m_contents.meshes[*node.mesh];
        std::vector<Material> materials;
        materials.reserve(shaded.materials.size());
        // A missing index gives a default material instead of being skipped, so the later
        // materials keep their positions.
        for (const std::optional<int> index : shaded.materials)
            materials.push_back(index ? m_contents.materials[*index] : Material{});
        auto& view = object.addComponent<MeshView>(shaded.mesh, std::move(materials));
        for (std::size_t i = 0; i < node.weights.size(); ++i)
            view.setWeight(i, node.weights[i]);
        // Joints are given as node indices and become object pointers here; one outside the scene
        // comes out as null.
        if (node.skin) {
            std::vector<MeshView::Joint> joints;
            for (const BundleContents::Joint& joint : m_contents.skins[*node.skin])
                joints.push_back({m_objects[joint.node], joint.inverseBindMatrix});
            view.setJoints(std::move(joints));
        }
    }

    // Returns whether the type is one of the scene's own, not whether something was added. False
    // sends the values on to the registry.
    bool addOwnComponent(SceneObject& object, const ComponentValues& values) const
    {
        const QString type = values.text(u"type");
        if (type == "MeshView") {
            // A mesh that `addMesh` took from the node wins, and this entry's material is then not
            // read. Otherwise the object becomes a rectangle of 1 by 1.
            if (!object.component<MeshView>()) {
                object.addComponent<MeshView>(Mesh::rectangle({1, 1}),
                                              std::vector{values.material(u"material")});
            }
        } else if (type == "SoundSource") {
            // An entry with nothing but its type, as `wrapPlainModel` writes them, gives a source
            // with a null clip that does not loop, at volume 1.
            auto& source = object.addComponent<SoundSource>(values.sound(u"sound"),
                                                            values.flag(u"playOnStart"));
            source.player().setLooping(values.flag(u"loop"));
            source.player().setVolume(values.number(u"volume", 1));
        } else if (type == "MotionPlayer") {
            auto& player =
                object.addComponent<MotionPlayer>(values.motions(u"animations"), m_objects);
            // Without "play" no motion is started here, though the player still has its motions:
            // all of the bundle's if "animations" is missing.
            if (const QString first = values.text(u"play"); !first.isEmpty())
                player.play(first);
        } else if (type == "VideoSource") {
            object.addComponent<VideoSource>();
        } else {
            return false;
        }
        return true;
    }

    const BundleContents& m_contents;
    /// By node; null for a node outside the scene.
    std::vector<SceneObject*> m_objects;
    /// The nodes that were made, parents first.
    std::vector<int> m_order;
};

} // namespace

SceneObject& instantiate(const BundleContents& contents, SceneObject* parent)
{
    SceneObject& holder = parent ? *parent : Scene::current().root();
    // Only the name is taken from the root node. Its pose and its `isActive` are not applied,
    // unlike those of the nodes below it.
    SceneObject& root = holder.addChild(contents.nodes[contents.root].name, false);
    Instantiation(contents).fill(root);
    // Has to come after `fill`, so that components come to life only when everything they refer to
    // exists.
    root.setActive(true);
    return root;
}

} // namespace orbicard
