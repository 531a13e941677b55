/*
 * Assembles a binary glTF file from a JSON tree and one growing binary buffer. Data goes into the
 * buffer first, then gets a view and, for numbers, an accessor that refers to the view by index;
 * images and sounds refer to their view directly. Every change to the JSON goes through `set`,
 * which rebuilds the tree along a path. Indices follow the order of the calls, so JSON written by
 * hand with fixed numbers depends on that order. References and counts aren't checked, which lets
 * tests make broken bundles.
 */
#include "support/content/GlbBuilder.h"

#include "support/content/TestMedia.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QtEndian>

namespace orbicard {
namespace {

QJsonValue parsed(const QString& json)
{
    // A Qt document must be an array or object at the top, so wrapping lets a bare value such as 0
    // through. Broken or empty text gives no element and "1, 2" gives two, so both throw.
    const QJsonArray wrapped = QJsonDocument::fromJson(("[" + json + "]").toUtf8()).array();
    if (wrapped.size() != 1)
        throw std::invalid_argument("not JSON: " + json.toStdString());
    return wrapped[0];
}

// Qt's JSON values are copies, so each level is copied, changed and handed back to the one above.
// On a new builder, "nodes/0/mesh" finds no "nodes", starts an empty list, appends entry 0 and
// ends with [{"mesh": ...}].
QJsonValue replaced(const QJsonValue& whole, const QStringList& path, const QJsonValue& value)
{
    if (path.empty())
        return value;
    bool isIndex = false;
    // A numeric part always means a list index, never an object key. It may be at most the list's
    // size, which appends.
    if (const int index = path[0].toInt(&isIndex); isIndex) {
        QJsonArray list = whole.toArray();
        if (index == list.size())
            list.append(QJsonValue());
        list[index] = replaced(list.at(index), path.mid(1), value);
        return list;
    }
    QJsonObject record = whole.toObject();
    record[path[0]] = replaced(record.value(path[0]), path.mid(1), value);
    return record;
}

QByteArray word(qsizetype value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(quint32(value), bytes.data());
    return bytes;
}

QByteArray padded(const QByteArray& bytes, char filler)
{
    // Rounds up to a multiple of four, as glTF wants of its chunks: 5 bytes become 8, and 8 stay
    // 8.
    return bytes.leftJustified((bytes.size() + 3) / 4 * 4, filler);
}

template <class T>
QByteArray bytesOf(const std::vector<T>& values)
{
    return {reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T))};
}

} // namespace

GlbBuilder::GlbBuilder()
    : m_json(parsed(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}]})").toObject())
{
}

GlbBuilder GlbBuilder::read(const QByteArray& glb)
{
    constexpr qsizetype jsonStart = 20;
    const auto wordAt = [&](qsizetype offset) {
        // This also rejects a file that ends after its JSON, since the length of the binary chunk
        // is then out of reach.
        if (offset + 4 > glb.size())
            throw std::invalid_argument("not a binary glTF file");
        return qsizetype(qFromLittleEndian<quint32>(glb.data() + offset));
    };
    // The second chunk's length and kind take 8 bytes before its data. With 100 bytes of JSON, the
    // length stands at 120 and the data starts at 128.
    const qsizetype binaryStart = jsonStart + wordAt(12) + 8;
    GlbBuilder read;
    read.m_json = parsed(QString::fromUtf8(glb.sliced(jsonStart, wordAt(12)))).toObject();
    read.m_binary = glb.sliced(binaryStart, wordAt(binaryStart - 8));
    return read;
}

int GlbBuilder::add(const QString& list, const QString& json)
{
    QJsonValue entries = m_json;
    // Each part is taken as an object key here, so the path to the list can't lead through another
    // list. A missing list counts as empty, and `set` then creates it with entry 0.
    for (const QString& key : list.split('/'))
        entries = entries[key];
    const auto index = static_cast<int>(entries.toArray().size());
    set(list + '/' + QString::number(index), json);
    return index;
}

GlbBuilder& GlbBuilder::set(const QString& path, const QString& json)
{
    m_json = replaced(m_json, path.split('/'), parsed(json)).toObject();
    return *this;
}

int GlbBuilder::addView(const QByteArray& bytes)
{
    // Padding keeps every view's start on a multiple of four, while the view tells the unpadded
    // length. After 5 bytes at offset 0, the next view starts at 8.
    const qsizetype offset = m_binary.size();
    m_binary += padded(bytes, '\0');
    set("buffers/0/byteLength", QString::number(m_binary.size()));
    return add("bufferViews", QString(R"({"buffer": 0, "byteOffset": %1, "byteLength": %2})")
                                  .arg(offset)
                                  .arg(bytes.size()));
}

int GlbBuilder::addAccessor(const QString& type, int componentType, std::size_t count,
                            const QByteArray& bytes)
{
    // `count` is of single numbers, and the accessor wants elements: 12 floats of "VEC3" make 4.
    // The last digit gives the width of a vector, but only the side of a matrix, so "MAT4" is
    // named apart.
    const int width = type == "SCALAR" ? 1 : type == "MAT4" ? 16 : type.back().digitValue();
    return add("accessors",
               QString(R"({"bufferView": %1, "type": "%2", "componentType": %3, "count": %4})")
                   .arg(addView(bytes))
                   .arg(type)
                   .arg(componentType)
                   .arg(count / width));
}

int GlbBuilder::addFloats(const QString& type, const std::vector<float>& values)
{
    return addAccessor(type, 5126, values.size(), bytesOf(values));
}

int GlbBuilder::addShorts(const QString& type, const std::vector<quint16>& values)
{
    return addAccessor(type, 5123, values.size(), bytesOf(values));
}

int GlbBuilder::addCorners(const std::vector<std::uint32_t>& corners)
{
    return addAccessor("SCALAR", 5125, corners.size(), bytesOf(corners));
}

int GlbBuilder::addImage(const QImage& image)
{
    QBuffer png;
    image.save(&png, "png");
    return add("images", QString(R"({"bufferView": %1})").arg(addView(png.data())));
}

int GlbBuilder::addSound(const QByteArray& bytes)
{
    return add("extras/sounds", QString(R"({"bufferView": %1})").arg(addView(bytes)));
}

int GlbBuilder::addSquare(const QString& attributes, const QString& primitive)
{
    // In a new builder these three become accessors 0, 1 and 2, so whatever the extra attributes
    // refer to starts at 3. Both triangles run counterclockwise seen from +z, which makes that the
    // front.
    const int positions = addFloats("VEC3", {-.5, .5, 0, -.5, -.5, 0, .5, -.5, 0, .5, .5, 0});
    const int uvs = addFloats("VEC2", {0, 0, 0, 1, 1, 1, 1, 0});
    const int indices = addShorts("SCALAR", {0, 1, 2, 0, 2, 3});
    return add("meshes", QString(R"({"primitives": [{"indices": %1,
        "attributes": {"POSITION": %2, "TEXCOORD_0": %3 %4} %5}]})")
                             .arg(indices)
                             .arg(positions)
                             .arg(uvs)
                             .arg(attributes, primitive));
}

QByteArray GlbBuilder::bytes() const
{
    const QByteArray text = padded(QJsonDocument(m_json).toJson(QJsonDocument::Compact), ' ');
    // The literal's closing zero is the fourth byte of the chunk's kind. The buffer needs no
    // padding here, as `addView` has padded it.
    const QByteArray chunks =
        word(text.size()) + "JSON" + text + word(m_binary.size()) + QByteArray("BIN", 4) + m_binary;
    // The total length includes the 12 bytes of this header.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

GlbBuilder flagBundle()
{
    GlbBuilder glb;
    // Joints and weights are named before they exist; the next two calls must add them as
    // accessors 3 and 4.
    glb.addSquare(R"(, "JOINTS_0": 3, "WEIGHTS_0": 4)", R"(, "material": 0)");
    // One row for each corner: the top two follow joint 1 and the bottom two joint 0, each with
    // full weight.
    glb.addShorts("VEC4", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
    glb.addFloats("VEC4", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    // Matrices are stored by columns, so the offset is in the last four numbers. They move the
    // bottom edge from y = -0.5, and the top edge from 0.5, to 0 in their joint's space. With
    // "Base" at 0 and "Top" at 0.5, the square at rest reaches from 0 to 0.5.
    glb.addFloats("MAT4", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,   0, 1,
                           1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -.5, 0, 1});
    glb.addFloats("SCALAR", {0, 1});
    // A key replaces the node's own translation, so both repeat the 0.5 in y that "Top" has at
    // rest.
    glb.addFloats("VEC3", {0, .5, 0, .5, .5, 0});
    glb.addFloats("SCALAR", {0, 2});
    glb.addFloats("VEC3", {0, 0, 0, 0, 0, 1});
    glb.addImage(quadrants({64, 64}));
    glb.addSound(silentWav(100ms));
    glb.set("textures", R"([{"source": 0}])");
    glb.set("materials", R"([{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}},
                              "extensions": {"KHR_materials_unlit": {}}}])");
    // Joint 0 is node 7, "Base", and joint 1 is node 8, "Top".
    glb.set("skins", R"([{"joints": [7, 8], "inverseBindMatrices": 5}])");
    glb.set("animations", R"([
        {"name": "Lean", "extras": {"loop": false}, "samplers": [{"input": 6, "output": 7}],
         "channels": [{"sampler": 0, "target": {"node": 8, "path": "translation"}}]},
        {"name": "Lift", "samplers": [{"input": 8, "output": 9}],
         "channels": [{"sampler": 0, "target": {"node": 7, "path": "translation"}}]}])");
    // Skins, animations and children refer to nodes by their place in this list, so a node put in
    // between shifts the numbers of those after it.
    glb.set("nodes", R"([
        {"name": "Root", "children": [1, 2, 3, 4, 5], "extras": {"components": [
            {"type": "DestroyModelPrefab"}, {"type": "TrackerObjectManager"}]}},
        {"name": "Model", "children": [6, 7], "extras": {"components": [{"type": "MotionPlayer"}]}},
        {"name": "CN", "extras": {"components": [{"type": "SoundSource", "sound": 0}]}},
        {"name": "EN", "extras": {"components": [{"type": "SoundSource"}]}},
        {"name": "Effect", "extras": {"components": [{"type": "SoundSource"}]}},
        {"name": "Intro", "extras": {"active": false}},
        {"name": "Flag", "mesh": 0, "skin": 0},
        {"name": "Base", "children": [8]},
        {"name": "Top", "translation": [0, 0.5, 0]}])");
    return glb;
}

} // namespace orbicard
