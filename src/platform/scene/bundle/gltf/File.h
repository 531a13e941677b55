#pragma once

#include "platform/scene/bundle/gltf/Json.h"

#include <QByteArray>

#include <map>
#include <optional>
#include <vector>

namespace orbicard::gltf {

/// A glTF 2.0 file, binary or text, with checked access to its lists and bytes. It has no way to
/// reach anything but the bytes that it was given. Every operation may throw `BundleError`.
class File {
public:
    explicit File(QByteArray bytes);

    [[nodiscard]] const QJsonObject& json() const { return m_json; }

    /// The entries of a top-level list, such as "nodes".
    [[nodiscard]] std::vector<QJsonObject> all(const char* listName) const;

    /// `reference` as an index that is in range for that list.
    [[nodiscard]] int index(const char* listName, const QJsonValue& reference) const;
    [[nodiscard]] std::optional<int> optionalIndex(const char* listName,
                                                   const QJsonValue& reference) const;
    [[nodiscard]] QJsonObject entry(const char* listName, const QJsonValue& reference) const;

    /// The bytes of a buffer view, decoded where it is compressed, valid as long as the file.
    [[nodiscard]] QByteArrayView view(const QJsonValue& reference) const;
    /// The bytes that a record with "buffer", "byteOffset" and "byteLength" points at, as stored.
    [[nodiscard]] QByteArrayView bytes(const QJsonObject& place) const;

    /// The bytes of an image or a sound, which has a "bufferView" or a "uri" with data in it.
    [[nodiscard]] QByteArray embedded(const QJsonObject& entry);

    /// Call before decoding anything: refuses the file once the total is over the limit.
    void spend(qint64 bytes);
    /// Whether `bytes` more can be spent, for a part whose cost is better refused on its own.
    [[nodiscard]] bool hasRoomFor(qint64 bytes) const;
    [[nodiscard]] qint64 decodedBytes() const { return m_spent; }

private:
    void readJson(QByteArrayView text);
    void readBuffers(QByteArrayView binaryChunk);

    QByteArray m_bytes;
    QJsonObject m_json;
    std::vector<QByteArray> m_buffers;
    /// By buffer view, those that are compressed.
    std::map<int, QByteArray> m_decodedViews;
    qint64 m_spent = 0;
};

} // namespace orbicard::gltf
