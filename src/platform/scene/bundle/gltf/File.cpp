#include "platform/scene/bundle/gltf/File.h"

#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/bundle/gltf/MeshoptViews.h"

#include <QJsonDocument>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>

namespace orbicard::gltf {
namespace {

constexpr qsizetype headerSize = 12;
constexpr qsizetype chunkHeaderSize = 8;

/// Those that a file may require: each is read, or the model is drawn well without it. A KTX2
/// picture is not read, but costs only itself and says so, which beats showing nothing.
constexpr std::array<QLatin1StringView, 9> readExtensions = {
    QLatin1StringView("EXT_meshopt_compression"),
    QLatin1StringView("KHR_draco_mesh_compression"),
    QLatin1StringView("EXT_texture_webp"),
    QLatin1StringView("KHR_texture_transform"),
    QLatin1StringView("KHR_lights_punctual"),
    QLatin1StringView("KHR_materials_emissive_strength"),
    QLatin1StringView("KHR_mesh_quantization"),
    QLatin1StringView("KHR_materials_unlit"),
    QLatin1StringView("KHR_texture_basisu")};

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

/// The bytes of a "data:" address, held by `hold`. The copies that decoding them takes are held
/// from `file` while it lasts.
QByteArray decodeDataUri(File& file, File::Hold& hold, const QJsonValue& uri)
{
    constexpr QLatin1StringView marker(";base64,");
    const QString text = uri.toString();
    // The text, its data in Latin-1 and then the bytes, which are three quarters of that.
    const qint64 length = text.size();
    File::Hold decoding(file);
    decoding.add(length * qint64(sizeof(QChar)) + length + length * 3 / 4);
    const qsizetype data = text.indexOf(marker);
    require(text.startsWith(QLatin1StringView("data:")) && data >= 0,
            "it refers to another file or address");
    QByteArray bytes =
        QByteArray::fromBase64(QStringView(text).sliced(data + marker.size()).toLatin1());
    hold.add(bytes.size());
    return bytes;
}

/// What Qt makes of a description of `text`: a copy of the text, its strings and sixteen bytes
/// for each value, which a list or record may hold twice while it grows, and for each list or
/// record that holds anything, a container of its own, which took Qt 6.4 up to 150 bytes. A value
/// follows a bracket, a comma or a colon, and a container begins with a bracket; counting them
/// inside strings, or for empty ones, only charges more.
qint64 descriptionBytes(QByteArrayView text)
{
    constexpr qint64 valueBytes = 32;
    constexpr qint64 containerBytes = 160;
    qint64 values = 0;
    qint64 containers = 0;
    for (const char c : text) {
        values += c == ',' || c == ':' || c == '[' || c == '{' ? 1 : 0;
        containers += c == '[' || c == '{' ? 1 : 0;
    }
    return 2 * qint64(text.size()) + valueBytes * (values + 1) + containerBytes * containers;
}

std::atomic<qint64> chargedBytes = 0;
std::atomic<qint64> mostChargedBytes = 0;

} // namespace

File::File(QByteArray bytes) : m_bytes(std::move(bytes)), m_ownHold(std::make_unique<Hold>(*this))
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
    m_ownHold->add(descriptionBytes(text));
    m_json = QJsonDocument::fromJson(text.toByteArray()).object();
    require(json()["asset"]["version"].toString().startsWith("2."), "it is not glTF 2");

    for (const QJsonValue extension : list(json()["extensionsRequired"])) {
        if (!std::ranges::count(readExtensions, extension.toString()))
            throw BundleError("it needs the extension " + extension.toString().toStdString());
    }
}

void File::readBuffers(QByteArrayView binaryChunk)
{
    for (const QJsonObject& buffer : all("buffers")) {
        const int length = wholeNumber(buffer["byteLength"]);
        if (buffer.contains("uri")) {
            m_buffers.push_back(decodeDataUri(*this, *m_ownHold, buffer["uri"]));
        } else if (buffer["extensions"]["EXT_meshopt_compression"]["fallback"].toBool()) {
            // Only for readers without the decoder; optimisers leave it without data.
            m_buffers.emplace_back();
            continue;
        } else {
            m_buffers.push_back(QByteArray::fromRawData(binaryChunk.data(), binaryChunk.size()));
        }
        require(length <= m_buffers.back().size(), "a buffer is cut short");
    }

    const std::vector<QJsonObject> views = all("bufferViews");
    for (std::size_t at = 0; at < views.size(); ++at) {
        const QJsonValue compression = views[at]["extensions"]["EXT_meshopt_compression"];
        if (!compression.isUndefined())
            m_decodedViews.emplace(int(at),
                                   decodeMeshoptView(*this, *m_ownHold, record(compression)));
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
    if (const auto decoded = m_decodedViews.find(index("bufferViews", reference));
        decoded != m_decodedViews.end())
        return decoded->second;
    return bytes(entry("bufferViews", reference));
}

QByteArrayView File::bytes(const QJsonObject& place) const
{
    const QByteArrayView buffer = m_buffers[index("buffers", place["buffer"])];
    const qsizetype offset = wholeNumber(place["byteOffset"], 0);
    const qsizetype length = wholeNumber(place["byteLength"]);
    require(offset + length <= buffer.size(), "a buffer view reaches past its buffer");
    return buffer.sliced(offset, length);
}

QByteArray File::embedded(const QJsonObject& entry, Hold& hold)
{
    if (entry.contains("uri"))
        return decodeDataUri(*this, hold, entry["uri"]);
    const QByteArrayView bytes = view(entry["bufferView"]);
    hold.add(bytes.size());
    return bytes.toByteArray();
}

File::~File()
{
    m_ownHold.reset();
    charge(-m_spent);
}

void File::spend(qint64 bytes)
{
    refuse(shortfallFor(bytes));
    m_spent += bytes;
    charge(bytes);
}

void File::spendRecord(const QJsonObject& record)
{
    // Its share of what the file holds for its description stays with the contents.
    m_ownHold->keep(descriptionBytes(QJsonDocument(record).toJson(QJsonDocument::Compact)));
}

void File::addWork(qint64 bytes)
{
    refuse(shortfallFor(0, bytes));
    m_work += bytes;
}

File::Shortfall File::shortfallFor(qint64 bytes, qint64 work) const
{
    if (m_spent + m_held + bytes > BundleLimits::decodedBytes)
        return Shortfall::Memory;
    if (m_work + bytes + work > BundleLimits::decodingWork)
        return Shortfall::Work;
    return Shortfall::None;
}

void File::refuse(Shortfall shortfall)
{
    if (shortfall == Shortfall::Memory)
        throw BundleError("it needs too much memory");
    if (shortfall == Shortfall::Work)
        throw BundleError("it takes too long to read");
}

void File::charge(qint64 bytes)
{
    m_work += std::max<qint64>(bytes, 0);
    const qint64 now = chargedBytes += bytes;
    for (qint64 most = mostChargedBytes; now > most;) {
        if (mostChargedBytes.compare_exchange_weak(most, now))
            break;
    }
}

qint64 File::chargedNow()
{
    return chargedBytes;
}

qint64 File::mostCharged()
{
    return mostChargedBytes;
}

void File::resetMostCharged()
{
    mostChargedBytes = chargedBytes.load();
}

File::Hold::Hold(Hold&& other) noexcept : m_file(other.m_file), m_held(other.m_held)
{
    other.m_held = 0;
}

void File::Hold::add(qint64 bytes)
{
    File::refuse(m_file->shortfallFor(bytes));
    m_held += bytes;
    m_file->m_held += bytes;
    m_file->charge(bytes);
}

void File::Hold::keep(qint64 bytes)
{
    // What the decode leaves beyond what it held is charged now, rather than left out.
    if (bytes > m_held)
        m_file->spend(bytes - m_held);
    const qint64 held = std::min(bytes, m_held);
    m_held -= held;
    m_file->m_held -= held;
    m_file->m_spent += held;
}

void File::Hold::release()
{
    m_file->m_held -= m_held;
    m_file->charge(-m_held);
    m_held = 0;
}

} // namespace orbicard::gltf
