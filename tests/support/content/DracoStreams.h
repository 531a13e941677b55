#pragma once

#include <QByteArray>
#include <QStringList>

#include <cstdint>

/// Draco streams and the models that hold them, for tests and benches of the reader.
namespace orbicard::DracoStreams {

/// A binary model of one mesh whose `attributes`, such as "POSITION", each of `points` vectors of
/// three numbers, are all in `stream`, under the identities 0, 1 and so on.
[[nodiscard]] QByteArray model(const QByteArray& stream, qint64 points,
                               const QStringList& attributes = {"POSITION"});

/// A stream of a triangle for every three of `points`, written sequentially, whose description
/// of its attributes comes after `metadata`, if any, and tells of `attributes` positions, though it
/// holds none.
[[nodiscard]] QByteArray describing(const QByteArray& metadata, std::uint32_t attributes,
                                    std::uint32_t points = 3);

/// Metadata of no entries and `outer` parts of 256 parts each, four bytes to a part.
[[nodiscard]] QByteArray metadataParts(int outer);

} // namespace orbicard::DracoStreams
