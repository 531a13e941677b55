#include "support/content/DracoStreams.h"

#include "support/content/GlbBuilder.h"

#include <draco/compression/encode.h>
#include <draco/mesh/mesh.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace orbicard::DracoStreams {
namespace {

void appendVarint(QByteArray& bytes, std::uint32_t value)
{
    for (; value >= 0x80; value >>= 7)
        bytes += char((value & 0x7F) | 0x80);
    bytes += char(value);
}

/// The Draco stream of `mesh`, with Edgebreaker links, its normals quantized to four bits and its
/// other attributes to one.
QByteArray encoded(const draco::Mesh& mesh)
{
    draco::Encoder encoder;
    encoder.SetAttributeQuantization(draco::GeometryAttribute::POSITION, 1);
    encoder.SetAttributeQuantization(draco::GeometryAttribute::NORMAL, 4);
    encoder.SetAttributeQuantization(draco::GeometryAttribute::GENERIC, 1);
    encoder.SetEncodingMethod(draco::MESH_EDGEBREAKER_ENCODING);
    draco::EncoderBuffer buffer;
    if (!encoder.EncodeMeshToBuffer(mesh, &buffer).ok())
        return {};
    return QByteArray(buffer.data(), qsizetype(buffer.size()));
}

/// Adds to `mesh` an attribute of `width` numbers for each of its points, the same at each.
void addAttribute(draco::Mesh& mesh, draco::GeometryAttribute::Type type, int width)
{
    draco::GeometryAttribute kind;
    kind.Init(type, nullptr, std::int8_t(width), draco::DT_FLOAT32, false, std::int64_t(width) * 4,
              0);
    const int id = mesh.AddAttribute(kind, true, mesh.num_points());
    const std::array<float, 4> value{0, 0, 1, 0};
    for (draco::AttributeValueIndex at(0); at < mesh.num_points(); ++at)
        mesh.attribute(id)->SetAttributeValue(at, value.data());
}

} // namespace

GlbBuilder compressedModel(const QByteArray& stream, qint64 points,
                           const std::vector<Attribute>& attributes, int meshes)
{
    GlbBuilder glb;
    const int view = glb.addView(stream);
    QStringList accessors;
    QStringList identities;
    for (const auto& [name, type, identity] : attributes) {
        const int accessor = glb.add(
            "accessors",
            QString(R"({"type": "%1", "componentType": 5126, "count": %2})").arg(type).arg(points));
        accessors << QString(R"("%1": %2)").arg(name).arg(accessor);
        identities << QString(R"("%1": %2)").arg(name).arg(identity);
    }
    for (int mesh = 0; mesh < meshes; ++mesh)
        glb.add("meshes", QString(R"({"primitives": [{"attributes": {%1}, "extensions":
            {"KHR_draco_mesh_compression": {"bufferView": %2, "attributes": {%3}}}}]})")
                              .arg(accessors.join(','))
                              .arg(view)
                              .arg(identities.join(',')));
    glb.set("nodes/0/mesh", "0");
    glb.set("extensionsUsed", R"(["KHR_draco_mesh_compression"])");
    return glb;
}

QByteArray model(const QByteArray& stream, qint64 points, const QStringList& attributes, int meshes)
{
    std::vector<Attribute> described;
    for (int at = 0; at < attributes.size(); ++at)
        described.push_back({attributes[at], "VEC3", std::uint32_t(at)});
    return compressedModel(stream, points, described, meshes).bytes();
}

QByteArray describing(const QByteArray& metadata, std::uint32_t attributes, std::uint32_t points)
{
    // Version 2.2 of a mesh, written sequentially, with the flag that says whether metadata
    // follows.
    QByteArray stream("DRACO\x02\x02\x01\x00", 9);
    stream += metadata.isEmpty() ? QByteArray(2, '\0') : QByteArray("\x00\x80", 2);
    stream += metadata;
    // A triangle for every three points, its corners stored as they are, in as many bytes as the
    // count of points needs.
    const std::uint32_t triangles = std::max<std::uint32_t>((points + 2) / 3, 1);
    appendVarint(stream, triangles);
    appendVarint(stream, points);
    stream += '\x01';
    const int cornerBytes = points < 1 << 8 ? 1 : points < 1 << 16 ? 2 : 4;
    for (std::uint32_t corner = 0; corner < 3 * triangles; ++corner) {
        const std::uint32_t point = corner % points;
        if (points >= 1 << 16 && points < 1 << 21)
            appendVarint(stream, point);
        else
            for (int byte = 0; byte < cornerBytes; ++byte)
                stream += char(point >> (8 * byte));
    }
    // One decoder of attributes, each a position of three 32-bit numbers with identity 0, and
    // then the kind of each one's decoder.
    stream += '\x01';
    appendVarint(stream, attributes);
    for (std::uint32_t at = 0; at < attributes; ++at)
        stream += QByteArray("\x00\x09\x03\x00\x00", 5);
    return stream + QByteArray(qsizetype(attributes), '\0');
}

QByteArray metadataParts(int outer)
{
    // No attribute has metadata of its own, and the file's has no entries.
    QByteArray metadata(2, '\0');
    appendVarint(metadata, std::uint32_t(outer));
    for (int part = 0; part < outer; ++part) {
        // A name of two bytes, no entries, and 256 parts of a one-byte name and nothing else.
        metadata += QByteArray("\x02", 1) + char(part % 256) + char(part / 256) + '\0';
        appendVarint(metadata, 256);
        for (int inner = 0; inner < 256; ++inner)
            metadata += QByteArray("\x01", 1) + char(inner) + QByteArray(2, '\0');
    }
    return metadata;
}

QByteArray nestedMetadata(int depth, std::uint32_t announced)
{
    // No attribute has metadata of its own; the file's has no entries and announces the first.
    QByteArray metadata("\x00\x00", 2);
    appendVarint(metadata, 1);
    for (int part = 0; part < depth; ++part) {
        // A name of no bytes and no entries.
        metadata += QByteArray(2, '\0');
        appendVarint(metadata, announced);
    }
    return metadata + QByteArray(qsizetype(announced), '\0');
}

QByteArray namedMetadata(int parts)
{
    QByteArray metadata("\x00\x00", 2);
    appendVarint(metadata, std::uint32_t(parts));
    for (int part = 0; part < parts; ++part) {
        const QByteArray name = "part " + QByteArray::number(part);
        metadata += char(name.size()) + name;
        // An entry of a name and a value, and no parts of its own.
        metadata += "\x01\x05label";
        const QByteArray value = "a part of the model";
        appendVarint(metadata, std::uint32_t(value.size()));
        metadata += value + '\0';
    }
    return metadata;
}

QByteArray largeEntries(int entries, std::uint32_t valueBytes)
{
    // No attribute has metadata of its own.
    QByteArray metadata("\x00", 1);
    appendVarint(metadata, std::uint32_t(entries));
    for (int entry = 0; entry < entries; ++entry) {
        const QByteArray name = "entry " + QByteArray::number(entry);
        metadata += char(name.size()) + name;
        appendVarint(metadata, valueBytes);
        metadata += QByteArray(qsizetype(valueBytes), char('a' + entry % 26));
    }
    // No parts.
    return metadata + '\0';
}

QByteArray withMetadata(const QByteArray& stream, const QByteArray& metadata)
{
    constexpr qsizetype headerBytes = 11;
    QByteArray spliced = stream.left(headerBytes) + metadata + stream.mid(headerBytes);
    spliced[headerBytes - 1] = char(spliced[headerBytes - 1] | 0x80);
    return spliced;
}

QByteArray storedPositions(std::uint32_t points)
{
    QByteArray stream = describing({}, 1, points);
    const qsizetype start = stream.size();
    stream.resize(start + qsizetype(points) * 12);
    for (std::uint32_t point = 0; point < points; ++point) {
        // Along a spiral, so that the model has a size.
        const float turn = float(point) * 0.001F;
        const std::array<float, 3> position{std::cos(turn), std::sin(turn), float(point) * 1e-6F};
        std::memcpy(stream.data() + start + qsizetype(point) * 12, position.data(), 12);
    }
    return stream;
}

QByteArray grid(int side, int moreAttributes)
{
    draco::Mesh mesh;
    mesh.set_num_points(std::uint32_t(side) * std::uint32_t(side));
    draco::GeometryAttribute position;
    position.Init(draco::GeometryAttribute::POSITION, nullptr, 3, draco::DT_FLOAT32, false, 12, 0);
    const int id = mesh.AddAttribute(position, true, mesh.num_points());
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const std::array<float, 3> value{float(x), float(y), 0};
            mesh.attribute(id)->SetAttributeValue(
                draco::AttributeValueIndex(std::uint32_t(y * side + x)), value.data());
        }
    }
    for (int y = 0; y + 1 < side; ++y) {
        for (int x = 0; x + 1 < side; ++x) {
            const auto at = [side](int column, int row) {
                return draco::PointIndex(std::uint32_t(row * side + column));
            };
            mesh.AddFace({at(x, y), at(x, y + 1), at(x + 1, y)});
            mesh.AddFace({at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)});
        }
    }
    addAttribute(mesh, draco::GeometryAttribute::NORMAL, 3);
    for (int more = 0; more < moreAttributes; ++more)
        addAttribute(mesh, draco::GeometryAttribute::GENERIC, 4);
    return encoded(mesh);
}

QByteArray claimedLinks(std::uint32_t faces, std::uint32_t vertices, std::uint8_t seamTables,
                        std::uint32_t splits)
{
    // Version 2.2 of a mesh with Edgebreaker links and no metadata, and the kind of their
    // traversal.
    QByteArray stream("DRACO\x02\x02\x01\x01\x00\x00\x00", 12);
    appendVarint(stream, vertices);
    appendVarint(stream, faces);
    stream += char(seamTables);
    // A symbol for each triangle.
    appendVarint(stream, faces);
    appendVarint(stream, splits);
    return stream;
}

} // namespace orbicard::DracoStreams
