/*
 * Turns the mesh and skin entries of a glTF file into the scene's own meshes and joint lists. For
 * each primitive the vertices are read first, then the corners, which become a plain triangle
 * list, then the morph targets; a primitive without normals is finally rebuilt with flat ones. The
 * later steps are checked against the number of vertices, so the vertices have to come first.
 * Sizes are passed to `File::spend` before the matching buffers are filled, and positions, normals
 * and bind matrices have their z axis reversed on the way.
 */
#include "platform/scene/Handedness.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/bundle/gltf/Accessor.h"
#include "platform/scene/bundle/gltf/DracoPrimitive.h"
#include "platform/scene/bundle/gltf/Readers.h"

#include <numeric>

namespace orbicard::gltf {
namespace {

using Vertex = Mesh::Vertex;
using Indices = std::vector<std::uint32_t>;

// The numbers are glTF's own, which makes a strip 5 and a fan 6. Points and lines lie below 4 and
// are not drawn.
enum Mode { Triangles = 4, TriangleStrip, TriangleFan };

std::vector<Vertex> readVertices(File& file, const QJsonObject& attributes,
                                 const std::optional<DracoPrimitive>& compressed)
{
    // Each attribute goes through here, so that a compressed primitive takes its elements from the
    // Draco stream while its accessor is still consulted. Without compression the last argument is
    // empty.
    const auto accessor = [&](const char* name, int narrowest, int widest) {
        return Accessor(file, attributes[name], narrowest, widest,
                        compressed ? compressed->elements(name) : std::nullopt);
    };
    // The positions alone decide how many vertices there are; every other attribute is held to
    // that number.
    const Accessor positions = accessor("POSITION", 3, 3);
    file.spend(qint64(positions.size()) * qint64(sizeof(Vertex)));
    std::vector<Vertex> vertices(positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].position = withZReversed(positions.vector(i).toVector3D());

    // An attribute that is absent leaves the vertices with their defaults. One that is present
    // must have a value for each vertex, as the loop below reads by the vertex's index.
    const auto read = [&](const char* name, int narrowest, int widest, auto store) {
        if (!attributes.contains(name))
            return;
        const Accessor values = accessor(name, narrowest, widest);
        require(values.size() == vertices.size(), "a mesh's attributes differ in length");
        for (std::size_t i = 0; i < vertices.size(); ++i)
            store(vertices[i], values.vector(i));
    };
    read("NORMAL", 3, 3, [](Vertex& vertex, QVector4D value) {
        vertex.normal = withZReversed(value.toVector3D());
    });
    read("TEXCOORD_0", 2, 2, [](Vertex& vertex, QVector4D uv) { vertex.uv = uv.toVector2D(); });
    read("TEXCOORD_1", 2, 2, [](Vertex& vertex, QVector4D uv) { vertex.uv1 = uv.toVector2D(); });
    read("COLOR_0", 3, 4, [](Vertex& vertex, QVector4D colour) { vertex.colour = colour; });
    // Weights are scaled to add up to one: 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. Where they add up
    // to nothing the division is skipped and the defaults stay. This has to run before the joints
    // are read, which look at the result.
    read("WEIGHTS_0", 4, 4, [](Vertex& vertex, QVector4D weights) {
        if (const float sum = QVector4D::dotProduct(weights, {1, 1, 1, 1}); sum > 0)
            vertex.weights = weights / sum;
    });
    read("JOINTS_0", 4, 4, [](Vertex& vertex, QVector4D joints) {
        for (int i = 0; i < 4; ++i) {
            // A joint without weight has no influence, so its number is neither checked nor
            // stored, and cannot raise the number of joints that the mesh asks of its skin.
            if (vertex.weights[i] != 0)
                vertex.joints[i] = std::int32_t(asIndex(joints[i], BundleLimits::jointsPerSkin));
        }
    });
    return vertices;
}

// Gives the corners as indices into the vertices, still in the order of the primitive's mode.
Indices readCorners(File& file, const QJsonValue& reference, std::size_t vertexCount)
{
    // Without indices the vertices are used in their own order, so four vertices give the corners
    // 0, 1, 2, 3.
    if (reference.isUndefined()) {
        file.spend(qint64(vertexCount) * qint64(sizeof(std::uint32_t)));
        Indices corners(vertexCount);
        std::iota(corners.begin(), corners.end(), 0);
        return corners;
    }
    const Accessor values(file, reference, 1);
    file.spend(qint64(values.size()) * qint64(sizeof(std::uint32_t)));
    Indices corners(values.size());
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = asIndex(values.scalar(i), vertexCount);
    return corners;
}

// Rewrites the corners of any of the three modes as a list with three corners to a triangle, which
// `withFlatNormals` relies on when it steps by three.
Indices toTriangles(File& file, Indices corners, int mode)
{
    if (mode == Triangles) {
        // Corners left over after the last whole triangle are dropped: 8 corners become 6.
        corners.resize(corners.size() / 3 * 3);
        return corners;
    }
    // This counts slightly more than is needed, since n corners of a strip or fan make only n - 2
    // triangles.
    file.spend(3 * qint64(corners.size()) * qint64(sizeof(std::uint32_t)));
    Indices triangles;
    // The lower bound of 2 keeps the subtraction from wrapping round when there are fewer than two
    // corners; 5 corners reserve 9 indices, for three triangles.
    triangles.reserve(3 * std::max<std::size_t>(corners.size(), 2) - 6);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        // A fan shares its first corner among all triangles, while a strip moves on by one corner
        // each time.
        std::array triangle{corners[mode == TriangleFan ? 0 : i - 2], corners[i - 1], corners[i]};
        // Every second triangle of a strip runs the other way round. Corners 0, 1, 2, 3 give 0, 1,
        // 2 and then 2, 1, 3, so that both face the same side.
        if (mode == TriangleStrip && i % 2 == 1)
            std::swap(triangle[0], triangle[1]);
        triangles.insert(triangles.end(), triangle.begin(), triangle.end());
    }
    return triangles;
}

/// Gives each triangle vertices of its own, with the normal of its face. Morph targets then move
/// only the vertices, and the faces keep the normals of their rest.
Mesh::Part withFlatNormals(File& file, const Mesh::Part& part)
{
    // Each corner becomes a vertex, so a square of 4 vertices and 6 indices ends up with 6
    // vertices, numbered 0 to 5.
    const std::size_t corners = part.indices.size();
    file.spend(qint64(corners) * qint64(sizeof(Vertex) + sizeof(std::uint32_t)));
    Mesh::Part flat;
    // Each list is made at its size, as one that grew would hold up to twice that.
    flat.vertices.reserve(corners);
    flat.indices.reserve(corners);
    flat.targets.reserve(part.targets.size());
    for (const Mesh::MorphTarget& target : part.targets) {
        // A target without positions is still added, empty, because targets are matched with their
        // weights by index.
        Mesh::MorphTarget& moved = flat.targets.emplace_back();
        if (target.positions.empty())
            continue;
        file.spend(qint64(corners) * qint64(sizeof(QVector3D)));
        moved.positions.reserve(corners);
        // The offsets are copied in the order of the corners, which is also the order in which the
        // vertices are added below; the two have to stay in step.
        for (const std::uint32_t index : part.indices)
            moved.positions.push_back(target.positions[index]);
    }
    for (std::size_t first = 0; first < part.indices.size(); first += 3) {
        // Looks the vertex up through the old indices, so all its other attributes are carried
        // over and only the normal is replaced.
        const auto corner = [&](std::size_t i) { return part.vertices[part.indices[first + i]]; };
        // Space is left-handed, so the cross product of an anticlockwise face points backwards.
        const QVector3D normal =
            -QVector3D::normal(corner(0).position, corner(1).position, corner(2).position);
        for (std::size_t i = 0; i < 3; ++i) {
            flat.indices.push_back(std::uint32_t(flat.vertices.size()));
            flat.vertices.emplace_back(corner(i)).normal = normal;
        }
    }
    return flat;
}

// Reads one mesh, keeping only the primitives that give triangles. A mesh of which nothing is kept
// is still returned, with no parts.
BundleContents::ShadedMesh readMesh(File& file, const QJsonObject& json)
{
    BundleContents::ShadedMesh shaded;
    std::vector<Mesh::Part> parts;
    std::vector<float> weights;
    for (const QJsonValue primitive : list(json["primitives"])) {
        const int mode = wholeNumber(primitive["mode"], Triangles);
        const QJsonObject attributes = record(primitive["attributes"]);
        // A skipped primitive adds neither a part nor a material, so the two lists stay in step.
        if (mode < Triangles || mode > TriangleFan || !attributes.contains("POSITION"))
            continue;

        std::optional<DracoPrimitive> compressed;
        if (primitive["extensions"]["KHR_draco_mesh_compression"].isObject())
            compressed.emplace(file, record(primitive));
        Mesh::Part part{.vertices = readVertices(file, attributes, compressed)};
        if (compressed) {
            // Draco holds triangles, whatever the mode says. Their corners are in range of the
            // stream's points, which are the vertices only where the stream holds the positions.
            file.spend(qint64(compressed->corners().size()) * qint64(sizeof(std::uint32_t)));
            part.indices = compressed->corners();
            for (const std::uint32_t corner : part.indices)
                require(corner < part.vertices.size(),
                        "a compressed mesh differs from its accessors");
        } else {
            part.indices = toTriangles(
                file, readCorners(file, primitive["indices"], part.vertices.size()), mode);
        }
        if (part.indices.empty())
            continue;
        part.targets = readMorphTargets(file, primitive["targets"], part.vertices.size());
        // The mesh has one list of weights for all its parts. The first part that is kept sets its
        // length, and each later one has to match it.
        require(parts.empty() || part.targets.size() == weights.size(),
                "a mesh's parts differ in their morph targets");
        weights.resize(part.targets.size());
        file.spend(qint64(sizeof(Mesh::Part)) + qint64(sizeof(std::optional<int>)));
        // The test is for the attribute in the file, not for the values read, since a vertex has a
        // normal member either way.
        parts.push_back(attributes.contains("NORMAL") ? std::move(part)
                                                      : withFlatNormals(file, part));
        // Pushed once for each part, so that a material has the index of the part it belongs to.
        // It is empty where the primitive names none.
        shaded.materials.push_back(file.optionalIndex("materials", primitive["material"]));
    }
    if (!weights.empty())
        readNumbers(json["weights"], weights);
    shaded.mesh = std::make_shared<Mesh>(std::move(parts), std::move(weights));
    return shaded;
}

BundleContents::Skin readSkin(File& file, const QJsonObject& json)
{
    const QJsonArray joints = list(json["joints"]);
    require(joints.size() <= BundleLimits::jointsPerSkin, "a skin has too many joints");
    file.spend(joints.size() * qint64(sizeof(BundleContents::Joint)));
    BundleContents::Skin skin;
    skin.reserve(joints.size());
    // The order and any repeats are kept, because a vertex names a joint by its place in this list
    // and not by its node.
    for (const QJsonValue joint : joints)
        skin.push_back({file.index("nodes", joint), {}});

    if (json.contains("inverseBindMatrices")) {
        const Accessor matrices(file, json["inverseBindMatrices"], 16);
        // More matrices than joints are accepted and the rest ignored; fewer would have the loop
        // read past the end.
        require(matrices.size() >= skin.size(), "a skin lacks bind matrices");
        for (std::size_t i = 0; i < skin.size(); ++i)
            skin[i].inverseBindMatrix = withZReversed(matrices.matrix(i));
    }
    return skin;
}

} // namespace

std::vector<BundleContents::ShadedMesh> readMeshes(File& file)
{
    const std::vector<QJsonObject> entries = file.all("meshes");
    // Each mesh is held through a shared pointer, so the object behind it is counted besides the
    // entry itself.
    file.spend(std::ssize(entries) * qint64(sizeof(BundleContents::ShadedMesh) + sizeof(Mesh)));
    std::vector<BundleContents::ShadedMesh> meshes;
    meshes.reserve(entries.size());
    for (const QJsonObject& mesh : entries)
        meshes.push_back(readMesh(file, mesh));
    return meshes;
}

std::vector<BundleContents::Skin> readSkins(File& file)
{
    const std::vector<QJsonObject> entries = file.all("skins");
    file.spend(std::ssize(entries) * qint64(sizeof(BundleContents::Skin)));
    std::vector<BundleContents::Skin> skins;
    skins.reserve(entries.size());
    for (const QJsonObject& skin : entries)
        skins.push_back(readSkin(file, skin));
    return skins;
}

} // namespace orbicard::gltf
