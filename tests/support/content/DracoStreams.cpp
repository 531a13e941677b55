#include "support/content/DracoStreams.h"

#include "support/content/GlbBuilder.h"

#include <algorithm>

namespace orbicard::DracoStreams {
namespace {

void appendVarint(QByteArray& bytes, std::uint32_t value)
{
    for (; value >= 0x80; value >>= 7)
        bytes += char((value & 0x7F) | 0x80);
    bytes += char(value);
}

} // namespace

QByteArray model(const QByteArray& stream, qint64 points, const QStringList& attributes)
{
    GlbBuilder glb;
    const int view = glb.addView(stream);
    QStringList accessors;
    QStringList identities;
    for (int at = 0; at < attributes.size(); ++at) {
        glb.add("accessors",
                QString(R"({"type": "VEC3", "componentType": 5126, "count": %1})").arg(points));
        accessors << QString(R"("%1": %2)").arg(attributes[at]).arg(at);
        identities << QString(R"("%1": %2)").arg(attributes[at]).arg(at);
    }
    glb.add("meshes", QString(R"({"primitives": [{"attributes": {%1}, "extensions":
        {"KHR_draco_mesh_compression": {"bufferView": %2, "attributes": {%3}}}}]})")
                          .arg(accessors.join(','))
                          .arg(view)
                          .arg(identities.join(',')));
    glb.set("nodes/0/mesh", "0");
    glb.set("extensionsUsed", R"(["KHR_draco_mesh_compression"])");
    return glb.bytes();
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

} // namespace orbicard::DracoStreams
