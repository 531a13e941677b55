#pragma once

#include "support/content/GlbBuilder.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <vector>

/// Draco streams and the models that hold them, for tests and benches of the reader.
namespace orbicard::DracoStreams {

/// An attribute of a compressed mesh: its name in the model, such as "NORMAL", its accessor's
/// type, such as "VEC3", and its identity in the stream.
struct Attribute {
    QString name;
    QString type;
    std::uint32_t identity = 0;
};

/// A model of one mesh whose `attributes`, each of `points` elements of floats, are all in
/// `stream`; or of as many `meshes`, each of which decodes the stream for itself, of which the
/// model shows the first.
[[nodiscard]] GlbBuilder compressedModel(const QByteArray& stream, qint64 points,
                                         const std::vector<Attribute>& attributes, int meshes = 1);

/// A binary model of one mesh whose `attributes`, such as "POSITION", each of `points` vectors of
/// three numbers, are all in `stream`, under the identities 0, 1 and so on; or of as many `meshes`,
/// each of which decodes the stream for itself, of which the model shows the first.
[[nodiscard]] QByteArray model(const QByteArray& stream, qint64 points,
                               const QStringList& attributes = {"POSITION"}, int meshes = 1);

/// A stream of a triangle for every three of `points`, written sequentially, whose description
/// of its attributes comes after `metadata`, if any, and tells of `attributes` positions, though it
/// holds none.
[[nodiscard]] QByteArray describing(const QByteArray& metadata, std::uint32_t attributes,
                                    std::uint32_t points = 3);

/// Metadata of no entries and `outer` parts of 256 parts each, four bytes to a part.
[[nodiscard]] QByteArray metadataParts(int outer);

/// Metadata of `depth` parts, each in the one before and each announcing `announced` parts, with
/// as many bytes after them as the last announced, so that each count is no more than the bytes
/// that follow it.
[[nodiscard]] QByteArray nestedMetadata(int depth, std::uint32_t announced);

/// Metadata of `parts` parts with a name and an entry each, some forty bytes to a part.
[[nodiscard]] QByteArray namedMetadata(int parts);

/// Metadata of `entries` entries, each a value of `valueBytes` bytes, and no parts.
[[nodiscard]] QByteArray largeEntries(int entries, std::uint32_t valueBytes);

/// `stream` with `metadata` put in after its header, and the flag that says so.
[[nodiscard]] QByteArray withMetadata(const QByteArray& stream, const QByteArray& metadata);

/// A stream of a triangle for every three of `points`, written sequentially, whose positions are
/// stored as they are, twelve bytes to a point: a large stream whose decoding takes little.
[[nodiscard]] QByteArray storedPositions(std::uint32_t points);

/// A stream written by libdraco's own encoder of a flat grid of `side` × `side` points and two
/// triangles to each square, with Edgebreaker links: positions quantized to one bit, then normals,
/// all the same, and then as many more attributes of four numbers each, which a model need not
/// take. Tens of kilobytes that take libdraco hundreds of megabytes to decode.
[[nodiscard]] QByteArray grid(int side, int moreAttributes = 0);

/// The start of an Edgebreaker stream's links, claiming as many of each as asked, and nothing
/// after: what is charged before libdraco reads any of them.
[[nodiscard]] QByteArray claimedLinks(std::uint32_t faces, std::uint32_t vertices,
                                      std::uint8_t seamTables, std::uint32_t splits);

} // namespace orbicard::DracoStreams
