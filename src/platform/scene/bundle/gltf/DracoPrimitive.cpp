/*
 * Turns a Draco-compressed primitive into plain arrays that are laid out as its accessors
 * describe. The constructor decodes the stream, checks each compressed attribute against its
 * accessor and packs its values through `packAs`, then copies out the triangles' corners. Memory
 * is charged to the file before each result is built, and the accessors later read finished bytes
 * through `elements`.
 */
#include "platform/scene/bundle/gltf/DracoPrimitive.h"

#include "platform/scene/bundle/gltf/Accessor.h"
#include "platform/scene/bundle/gltf/DracoDecoding.h"

#include <QHash>
#include <QtEndian>

#include <draco/mesh/mesh.h>

namespace orbicard::gltf {
namespace {

/// The value of each of `points`, converted to `Stored` as draco converts types.
template <class Stored>
QByteArray packAs(const draco::PointAttribute& attribute, std::size_t points, int width)
{
    std::vector<Stored> values(points * width);
    for (std::size_t point = 0; point < points; ++point) {
        const draco::AttributeValueIndex at =
            attribute.mapped_index(draco::PointIndex(std::uint32_t(point)));
        // Several points may share one value, so the index comes from the attribute's map and is
        // checked before the value is read.
        require(at.value() < attribute.size() &&
                    attribute.ConvertValue<Stored>(at, std::int8_t(width), &values[point * width]),
                "a compressed mesh holds values that its accessor cannot");
    }
    QByteArray packed(qsizetype(values.size() * sizeof(Stored)), Qt::Uninitialized);
    // glTF stores numbers with the low byte first, whatever the order of the machine.
    qToLittleEndian<Stored>(values.data(), qsizetype(values.size()), packed.data());
    return packed;
}

} // namespace

DracoPrimitive::DracoPrimitive(File& file, const QJsonObject& primitive) : m_held(file)
{
    static const QHash<QString, int> widths{{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}};

    const QJsonObject compression = record(primitive["extensions"]["KHR_draco_mesh_compression"]);
    const QByteArrayView stream = file.view(compression["bufferView"]);
    // Declared before the mesh, so that the mesh is destroyed before its charge is dropped.
    File::Hold decoding(file);
    const std::unique_ptr<draco::Mesh> mesh = decodeDracoMesh(file, decoding, stream);

    const std::size_t points = mesh->num_points();
    const QJsonObject accessors = record(primitive["attributes"]);
    const QJsonObject ids = record(compression["attributes"]);
    for (auto id = ids.begin(); id != ids.end(); ++id) {
        const draco::PointAttribute* attribute = mesh->GetAttributeByUniqueId(wholeNumber(*id));
        const QJsonObject accessor = file.entry("accessors", accessors[id.key()]);
        const int width = widths.value(accessor["type"].toString());
        require(attribute && attribute->num_components() == width &&
                    std::size_t(wholeNumber(accessor["count"])) == points,
                "a compressed mesh differs from its accessors");
        // Charged at four bytes a component, the widest that glTF stores: 1000 points of VEC3 take
        // 12,000, even where 16-bit components pack into 6,000.
        m_held.add(qint64(points) * width * qint64(sizeof(float)));
        // The lambda's argument only carries the type to store; its value is unused.
        m_elements[id.key()] = withStoredType(accessor["componentType"], [&]<class Stored>(Stored) {
            return packAs<Stored>(*attribute, points, width);
        });
    }

    m_held.add(qint64(mesh->num_faces()) * 3 * qint64(sizeof(std::uint32_t)));
    m_corners.reserve(std::size_t(mesh->num_faces()) * 3);
    // Points and elements match in number, so a corner below `points` has an element in every
    // attribute kept here.
    for (draco::FaceIndex face(0); face < mesh->num_faces(); ++face) {
        for (const draco::PointIndex& corner : mesh->face(face)) {
            require(corner.value() < points, "a compressed mesh is damaged");
            m_corners.push_back(corner.value());
        }
    }
}

std::optional<QByteArrayView> DracoPrimitive::elements(const QString& attribute) const
{
    const auto found = m_elements.find(attribute);
    // The view points into this primitive's own bytes, and must not outlive it.
    return found != m_elements.end() ? std::optional<QByteArrayView>(found->second) : std::nullopt;
}

} // namespace orbicard::gltf
