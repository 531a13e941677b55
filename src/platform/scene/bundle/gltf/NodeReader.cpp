/*
 * Reads the nodes of a glTF file with their poses and components, and checks what they add up to.
 * `readNodes` converts every node first and then holds them against the meshes, the skins and the
 * limits, as these checks need the whole list. `readScene` comes after it and walks down from the
 * top nodes, which shows that they form trees.
 */
#include "platform/scene/Handedness.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/bundle/gltf/Readers.h"

namespace orbicard::gltf {
namespace {

using Node = BundleContents::Node;

// Splits a matrix into position, rotation and scale. The length of each of the first three columns
// is the scale along that axis, and the column divided by it is the rotated axis.
void setPoseFromMatrix(Node& node, const QMatrix4x4& matrix)
{
    std::array<QVector3D, 3> axes;
    for (int i = 0; i < 3; ++i) {
        const QVector3D axis = matrix.column(i).toVector3D();
        // A negative determinant means that the matrix mirrors, which no rotation can express, so
        // the x scale takes the sign. Columns (-1, 0, 0), (0, 1, 0), (0, 0, 1) give the scale (-1,
        // 1, 1) and no rotation.
        const bool reverses = i == 0 && matrix.determinant() < 0;
        node.scale[i] = reverses ? -axis.length() : axis.length();
        // A column of zeros has no direction, and dividing by its length would give NaN.
        axes[i] = node.scale[i] != 0 ? axis / node.scale[i] : QVector3D();
    }
    node.position = matrix.column(3).toVector3D();
    node.rotation = QQuaternion::fromAxes(axes[0], axes[1], axes[2]).normalized();
}

void readPose(Node& node, const QJsonObject& json)
{
    // A matrix takes precedence, and any separate translation, rotation or scale is then ignored.
    if (json.contains("matrix")) {
        const auto columns = numbers<16>(json["matrix"], {});
        // glTF lists a matrix by columns while `QMatrix4x4` takes its values by rows, hence the
        // transposition.
        setPoseFromMatrix(node, withZReversed(QMatrix4x4(columns.data()).transposed()));
        return;
    }
    const auto position = numbers<3>(json["translation"], {0, 0, 0});
    const auto turn = numbers<4>(json["rotation"], {0, 0, 0, 1});
    const auto scale = numbers<3>(json["scale"], {1, 1, 1});
    node.position = withZReversed(QVector3D(position[0], position[1], position[2]));
    // glTF puts the scalar of a quaternion last and `QQuaternion` takes it first.
    node.rotation = withZReversed(QQuaternion(turn[3], turn[0], turn[1], turn[2]).normalized());
    node.scale = {scale[0], scale[1], scale[2]};
}

Node readNode(File& file, const QJsonObject& json)
{
    Node node{.name = json["name"].toString(),
              .isActive = json["extras"]["active"].toBool(true),
              .mesh = file.optionalIndex("meshes", json["mesh"]),
              .skin = file.optionalIndex("skins", json["skin"])};
    readPose(node, json);
    const QJsonArray children = list(json["children"]);
    const QJsonArray weights = list(json["weights"]);
    const QJsonArray components = json["extras"]["components"].toArray();
    file.spend(node.name.size() * qint64(sizeof(QChar)) + children.size() * qint64(sizeof(int)) +
               weights.size() * qint64(sizeof(float)) +
               components.size() * qint64(sizeof(QJsonObject)));
    node.children.reserve(children.size());
    // Only the index is checked here, since a child may come later in the list than its parent.
    // Loops and shared children are found by `checkTree`.
    for (const QJsonValue child : children)
        node.children.push_back(file.index("nodes", child));
    node.weights.reserve(weights.size());
    for (const QJsonValue weight : weights)
        node.weights.push_back(number(weight, 0));
    node.components.reserve(components.size());
    for (const QJsonValue component : components) {
        // It keeps its part of the description, which is given back with the file otherwise.
        file.spendRecord(component.toObject());
        node.components.push_back(component.toObject());
    }
    return node;
}

// Counts what is drawn by node, not by mesh: a mesh shown by ten nodes counts ten times, though it
// is stored once.
void checkMeshes(const std::vector<Node>& nodes, const BundleContents& contents)
{
    qint64 parts = 0;
    qint64 vertices = 0;
    qint64 morphed = 0;
    for (const Node& node : nodes) {
        if (!node.mesh)
            continue;
        const Mesh& mesh = *contents.meshes[*node.mesh].mesh;
        require(!node.skin || std::ssize(contents.skins[*node.skin]) >= mesh.jointsNeeded(),
                "a mesh uses a joint that its skin lacks");
        require(node.weights.empty() || node.weights.size() == mesh.weights().size(),
                "a node has another number of weights than its mesh has morph targets");
        // A node whose mesh has no parts still counts as one, so that such nodes are not free.
        parts += std::max<qint64>(std::ssize(mesh.parts()), 1);
        for (const Mesh::Part& part : mesh.parts()) {
            // The larger number counts: a square with 4 vertices and 6 indices adds 6.
            vertices += qint64(std::max(part.vertices.size(), part.indices.size()));
            // Each target can move each vertex, so 10 targets on 1,000 vertices add 10,000.
            morphed += std::ssize(part.targets) * std::ssize(part.vertices);
        }
        require(parts <= BundleLimits::shownParts && vertices <= BundleLimits::shownVertices,
                "it has too much to draw");
        require(morphed <= BundleLimits::morphedVertices, "it has too much to morph");
    }
}

// The limits are for all nodes together. A motion player counts towards both, once as a component
// and once as its own kind.
void checkComponents(const std::vector<Node>& nodes)
{
    qint64 components = 0;
    qint64 motionPlayers = 0;
    for (const Node& node : nodes) {
        components += std::ssize(node.components);
        motionPlayers += std::ranges::count_if(node.components, [](const QJsonObject& component) {
            return component["type"] == "MotionPlayer";
        });
    }
    require(components <= BundleLimits::components && motionPlayers <= BundleLimits::motionPlayers,
            "it has too many components");
}

void checkTree(const std::vector<Node>& nodes, int index, int depth, std::vector<bool>& seen)
{
    // `seen` is shared by the whole scene, so this refuses a node with two parents, one that is
    // listed twice as a top node, and a loop: with 3 above 5 and 5 above 3, the second visit to 3
    // fails.
    require(!seen[index], "its nodes do not form a tree");
    // This also bounds the recursion, and with it the use of the stack.
    require(depth <= BundleLimits::nodeDepth, "its nodes are nested too deeply");
    // Has to be set before the children are visited, or a loop would not be noticed on its way
    // back.
    seen[index] = true;
    for (const int child : nodes[index].children)
        checkTree(nodes, child, depth + 1, seen);
}

} // namespace

std::vector<Node> readNodes(File& file, const BundleContents& contents)
{
    const std::vector<QJsonObject> entries = file.all("nodes");
    file.spend(std::ssize(entries) * qint64(sizeof(Node)));
    std::vector<Node> nodes;
    nodes.reserve(entries.size());
    for (const QJsonObject& node : entries)
        nodes.push_back(readNode(file, node));
    checkMeshes(nodes, contents);
    checkComponents(nodes);
    return nodes;
}

std::vector<int> readScene(const File& file, const std::vector<Node>& nodes)
{
    const QJsonObject scene = file.entry("scenes", wholeNumber(file.json()["scene"], 0));
    std::vector<int> tops;
    std::vector<bool> seen(nodes.size());
    for (const QJsonValue top : list(scene["nodes"])) {
        tops.push_back(file.index("nodes", top));
        // Top nodes have depth 1, and all share one `seen`, so that two trees cannot meet in a
        // node.
        checkTree(nodes, tops.back(), 1, seen);
    }
    return tops;
}

bool isStructured(const File& file)
{
    const QJsonObject& json = file.json();
    // Qt's lenient lookups are used throughout, so a missing or mistyped entry ends as an empty
    // array and not as an exception. The fallback of -1 matches no node.
    const QJsonValue scene = json["scenes"][json["scene"].toInt(0)];
    const QJsonArray tops = scene["nodes"].toArray();
    return tops.size() == 1 &&
           !json["nodes"][tops[0].toInt(-1)]["extras"]["components"].toArray().isEmpty();
}

} // namespace orbicard::gltf
