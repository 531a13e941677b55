#include "platform/scene/bundle/PlainModel.h"

#include "platform/scene/bundle/BundleContents.h"
#include "platform/scene/bundle/BundleError.h"

#include <QJsonArray>

#include <cmath>
#include <optional>

namespace orbicard {
namespace {

using Node = BundleContents::Node;
/// By node, where those below the top nodes are placed.
using Placements = std::vector<std::optional<QMatrix4x4>>;

/// The fitting, the model, the root, three sound sources and the intro.
constexpr std::size_t addedNodes = 7;

/// The most that a model's box may measure, in card widths. The diagonal holds bulky models back.
constexpr float longestSide = 0.8F;
constexpr float longestDiagonal = 1.15F;

void place(const BundleContents& contents, int index, QMatrix4x4 matrix, Placements& placements)
{
    const Node& node = contents.nodes[index];
    matrix.translate(node.position);
    matrix.rotate(node.rotation);
    matrix.scale(node.scale);
    placements[index] = matrix;
    for (const int child : node.children)
        place(contents, child, matrix, placements);
}

/// `joints` is empty for a mesh without a skin.
void includeMesh(Bounds& bounds, const Mesh& mesh, const QMatrix4x4& matrix,
                 const std::vector<QMatrix4x4>& joints)
{
    for (const Mesh::Part& part : mesh.parts()) {
        for (const Mesh::Vertex& vertex : part.vertices) {
            QVector3D point = joints.empty() ? matrix.map(vertex.position) : QVector3D();
            for (int i = 0; i < 4 && !joints.empty(); ++i)
                point += joints[vertex.joints[i]].map(vertex.position) * vertex.weights[i];
            bounds.include(point);
        }
    }
}

Bounds boundsAtRest(const BundleContents& contents, const std::vector<int>& tops)
{
    Placements placements(contents.nodes.size());
    for (const int top : tops)
        place(contents, top, {}, placements);

    Bounds bounds;
    for (std::size_t index = 0; index < placements.size(); ++index) {
        const Node& node = contents.nodes[index];
        const std::optional<QMatrix4x4>& placement = placements[index];
        if (!placement || !node.mesh)
            continue;
        // A joint that is not below the top nodes rests where its bind matrix puts it.
        std::vector<QMatrix4x4> joints;
        if (node.skin) {
            for (const BundleContents::Joint& joint : contents.skins[*node.skin])
                joints.push_back(placements[joint.node].value_or(QMatrix4x4()) *
                                 joint.inverseBindMatrix);
        }
        includeMesh(bounds, *contents.meshes[*node.mesh].mesh, *placement, joints);
    }
    return bounds;
}

Node fittingNode(const Bounds& bounds, const std::vector<int>& tops)
{
    const QVector3D size = bounds.size();
    const float scale = std::min(longestSide / std::max({size.x(), size.y(), size.z()}),
                                 longestDiagonal / size.length());
    const QVector3D foot(bounds.centre().x(), bounds.lowest.y(), bounds.centre().z());
    if (!std::isnormal(scale) || !std::isfinite((foot * scale).length()))
        throw BundleError("it holds no model that can be shown");

    const QQuaternion upright = QQuaternion::fromAxisAndAngle(xAxis, -90);
    return {.name = "Fit",
            .position = upright.rotatedVector(foot * -scale),
            .rotation = upright,
            .scale = unitScale * scale,
            .children = tops};
}

/// Where `fit` takes `bounds`.
Bounds fittedBox(const Bounds& bounds, const Node& fit)
{
    QMatrix4x4 matrix;
    matrix.translate(fit.position);
    matrix.rotate(fit.rotation);
    matrix.scale(fit.scale);
    Bounds box;
    for (int corner = 0; corner < 8; ++corner) {
        const QVector3D side(corner & 1, corner >> 1 & 1, corner >> 2);
        box.include(matrix.map(bounds.lowest + bounds.size() * side));
    }
    return box;
}

QJsonObject component(const char* type)
{
    return {{"type", type}};
}

} // namespace

std::int64_t wrappingBytesPerNode()
{
    return sizeof(Node) + sizeof(Placements::value_type);
}

int wrapPlainModel(BundleContents& contents, const std::vector<int>& tops)
{
    // The nodes move once, into room for those that are added.
    contents.nodes.reserve(contents.nodes.size() + addedNodes);
    const auto add = [&](Node node) {
        contents.nodes.push_back(std::move(node));
        return static_cast<int>(contents.nodes.size()) - 1;
    };

    // The fitting has a node of its own, because a card's placement replaces the pose of child 0.
    const Bounds bounds = boundsAtRest(contents, tops);
    const int fit = add(fittingNode(bounds, tops));
    contents.fittedBox = fittedBox(bounds, contents.nodes[fit]);
    const int model = add({.name = "Model", .children = {fit}});
    Node root{.name = "Content",
              .children = {model},
              .components = {component("DestroyModelPrefab"), component("TrackerObjectManager")}};
    for (const char* name : {"CN", "EN", "Effect"})
        root.children.push_back(add({.name = name, .components = {component("SoundSource")}}));
    root.children.push_back(add({.name = "Intro", .isActive = false}));

    if (!contents.motions.empty()) {
        QJsonArray names;
        for (const MotionPtr& motion : contents.motions)
            names.append(motion->name);
        contents.nodes[model].components = {component("MotionPlayer")};
        root.components.push_back(
            {{"type", "PlayAnimationController"}, {"aniModel", model}, {"motions", names}});
    }
    return add(std::move(root));
}

} // namespace orbicard
