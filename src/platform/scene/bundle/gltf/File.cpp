#include "platform/scene/bundle/gltf/File.h"

#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/BundleLimits.h"

#include <QJsonDocument>
#include <QtEndian>

namespace orbicard::gltf {
namespace {

constexpr qsizetype headerSize = 12;
constexpr qsizetype chunkHeaderSize = 8;

qsizetype wordAt(QByteArrayView bytes, qsizetype offset)
{
    require(offset + 4 <= bytes.size(), "the file is cut short");
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

/// Takes the next chunk off `rest`; its body counts only if it has that type.
QByteArrayView takeChunk(QByteArrayView& rest, QByteArrayView type)
{
    const qsizetype end = chunkHeaderSize + wordAt(rest, 0);
    require(end <= rest.size(), "the file is cut short");
    const QByteArrayView chunk = rest.first(end);
    rest = rest.sliced(end);
    return chunk.sliced(4).startsWith(type) ? chunk.sliced(chunkHeaderSize) : QByteArrayView();
}

QByteArray decodeDataUri(const QJsonValue& uri)
{
    constexpr QByteArrayView marker = ";base64,";
    const QByteArray text = uri.toString().toLatin1();
    require(text.startsWith("data:") && text.contains(marker),
            "it refers to another file or address");
    return QByteArray::fromBase64(text.sliced(text.indexOf(marker) + marker.size()));
}

} // namespace

File::File(QByteArray bytes) : m_bytes(std::move(bytes))
{
    if (!m_bytes.startsWith("glTF")) {
        readJson(m_bytes);
        readBuffers({});
        return;
    }
    const qsizetype length = wordAt(m_bytes, 8);
    require(wordAt(m_bytes, 4) == 2, "it is not glTF 2");
    require(length >= headerSize && length <= m_bytes.size(), "the file is cut short");
    QByteArrayView rest = QByteArrayView(m_bytes).first(length).sliced(headerSize);
    readJson(takeChunk(rest, "JSON"));
    readBuffers(rest.empty() ? rest : takeChunk(rest, "BIN"));
}

void File::readJson(QByteArrayView text)
{
    require(text.size() <= BundleLimits::jsonBytes, "its description is too large");
    // Some exporters pad with zeros rather than spaces.
    while (text.endsWith('\0'))
        text.chop(1);
    m_json = QJsonDocument::fromJson(text.toByteArray()).object();
    require(json()["asset"]["version"].toString().startsWith("2."), "it is not glTF 2");

    for (const QJsonValue extension : list(json()["extensionsRequired"])) {
        if (extension != "KHR_materials_unlit" && extension != "KHR_mesh_quantization")
            throw BundleError("it needs the extension " + extension.toString().toStdString());
    }
}

void File::readBuffers(QByteArrayView binaryChunk)
{
    for (const QJsonObject& buffer : all("buffers")) {
        const int length = wholeNumber(buffer["byteLength"]);
        if (buffer.contains("uri"))
            m_buffers.push_back(decodeDataUri(buffer["uri"]));
        else
            m_buffers.push_back(QByteArray::fromRawData(binaryChunk.data(), binaryChunk.size()));
        require(length <= m_buffers.back().size(), "a buffer is cut short");
    }
}

std::vector<QJsonObject> File::all(const char* listName) const
{
    std::vector<QJsonObject> entries;
    for (const QJsonValue entry : list(m_json[QLatin1String(listName)]))
        entries.push_back(record(entry));
    return entries;
}

int File::index(const char* listName, const QJsonValue& reference) const
{
    const int at = wholeNumber(reference);
    if (at >= list(m_json[QLatin1String(listName)]).size())
        throw BundleError(std::string("an index is out of range for ") + listName);
    return at;
}

std::optional<int> File::optionalIndex(const char* listName, const QJsonValue& reference) const
{
    return reference.isUndefined() ? std::nullopt : std::optional(index(listName, reference));
}

QJsonObject File::entry(const char* listName, const QJsonValue& reference) const
{
    return record(m_json[QLatin1String(listName)][index(listName, reference)]);
}

QByteArrayView File::view(const QJsonValue& reference) const
{
    const QJsonObject view = entry("bufferViews", reference);
    const QByteArrayView buffer = m_buffers[index("buffers", view["buffer"])];
    const qsizetype offset = wholeNumber(view["byteOffset"], 0);
    const qsizetype length = wholeNumber(view["byteLength"]);
    require(offset + length <= buffer.size(), "a buffer view reaches past its buffer");
    return buffer.sliced(offset, length);
}

QByteArray File::embedded(const QJsonObject& entry)
{
    QByteArray bytes = entry.contains("uri") ? decodeDataUri(entry["uri"])
                                             : view(entry["bufferView"]).toByteArray();
    spend(bytes.size());
    return bytes;
}

void File::spend(qint64 bytes)
{
    m_spent += bytes;
    require(m_spent <= BundleLimits::decodedBytes, "it needs too much memory");
}

} // namespace orbicard::gltf
