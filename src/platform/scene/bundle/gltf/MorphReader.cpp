/*
 * Reads the morph targets of one primitive as offsets for each of its vertices. The offsets go
 * through the same reversal of z as the vertices they are added to, as they would otherwise push
 * the wrong way along that axis.
 */
#include "platform/scene/Handedness.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/bundle/gltf/Accessor.h"
#include "platform/scene/bundle/gltf/Readers.h"

namespace orbicard::gltf {
namespace {

std::vector<QVector3D> readOffsets(File& file, const QJsonObject& attributes, const char* name,
                                   std::size_t vertexCount)
{
    // An empty list means that the target leaves this attribute alone, which differs from a list
    // of zeros in costing nothing.
    if (!attributes.contains(name))
        return {};
    const Accessor offsets(file, attributes[name], 3);
    require(offsets.size() == vertexCount, "a morph target and its mesh differ in length");
    file.spend(qint64(vertexCount) * qint64(sizeof(QVector3D)));
    std::vector<QVector3D> moves(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i)
        moves[i] = withZReversed(offsets.vector(i).toVector3D());
    return moves;
}

} // namespace

std::vector<Mesh::MorphTarget> readMorphTargets(File& file, const QJsonValue& targets,
                                                std::size_t vertexCount)
{
    const QJsonArray entries = list(targets);
    require(entries.size() <= BundleLimits::morphTargets, "a mesh has too many morph targets");
    std::vector<Mesh::MorphTarget> read;
    for (const QJsonValue entry : entries) {
        const QJsonObject attributes = record(entry);
        // Every entry gives a target, even one with neither attribute, so that the weights still
        // match by index.
        read.push_back({.positions = readOffsets(file, attributes, "POSITION", vertexCount),
                        .normals = readOffsets(file, attributes, "NORMAL", vertexCount)});
    }
    return read;
}

} // namespace orbicard::gltf
