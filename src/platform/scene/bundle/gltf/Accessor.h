#pragma once

#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/gltf/File.h"

#include <QMatrix4x4>
#include <QVector4D>

#include <cstdint>
#include <optional>

namespace orbicard::gltf {

/// The numbers of one accessor, whatever their type, stride and sparseness in the file. All are
/// finite. Making one throws `BundleError` if it reaches outside its buffer view. The numbers are
/// held from the file's budget as long as the accessor lives: whatever keeps them spends for its
/// own copy.
class Accessor {
public:
    /// An element must have from `narrowest` to `widest` numbers. Packed `elements`, decoded from
    /// a compressed mesh, stand in for its buffer view.
    Accessor(File& file, const QJsonValue& reference, int narrowest, int widest,
             std::optional<QByteArrayView> elements = {});
    Accessor(File& file, const QJsonValue& reference, int width)
        : Accessor(file, reference, width, width)
    {
    }

    /// Number of elements; at least 1.
    [[nodiscard]] std::size_t size() const { return m_values.size() / m_width; }

    [[nodiscard]] float scalar(std::size_t element) const { return m_values[element * m_width]; }
    /// What a narrower element lacks is taken from (0, 0, 0, 1).
    [[nodiscard]] QVector4D vector(std::size_t element) const;
    [[nodiscard]] QMatrix4x4 matrix(std::size_t element) const;

private:
    void applySparse(File& file, const QJsonObject& sparse, const QJsonObject& accessor);

    File::Hold m_held;
    std::size_t m_width;
    std::vector<float> m_values;
};

/// Calls `use` with a value of the type that an accessor's "componentType" stands for, and gives
/// what it returns. Throws `BundleError` for a type that is none.
template <class Use>
decltype(auto) withStoredType(const QJsonValue& componentType, Use use)
{
    enum Type { Byte = 5120, UnsignedByte, Short, UnsignedShort, UnsignedInt = 5125, Float };
    switch (wholeNumber(componentType)) {
    // The branches differ in the type that they pass, which the check does not see.
    // NOLINTNEXTLINE(bugprone-branch-clone)
    case Byte:
        return use(qint8());
    case UnsignedByte:
        return use(quint8());
    case Short:
        return use(qint16());
    case UnsignedShort:
        return use(quint16());
    case UnsignedInt:
        return use(quint32());
    case Float:
        return use(float());
    default:
        throw BundleError("an accessor has an unknown number type");
    }
}

/// `value` as an index below `count`; throws `BundleError` when it is none. A float holds every
/// whole number up to 2^24 exactly, which is more than any count that passes the limits.
[[nodiscard]] std::uint32_t asIndex(float value, std::size_t count);

} // namespace orbicard::gltf
