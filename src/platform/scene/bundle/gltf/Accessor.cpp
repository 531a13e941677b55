/*
 * Decodes a glTF accessor into a flat array of floats, `m_width` for each element. The constructor
 * checks type and count, charges the file's budget, decodes the base values or starts from zeros,
 * and then lets `applySparse` overwrite single elements. `decode` picks the stored number type and
 * `decodeAs` does the bounds check and conversion for dense, sparse and decompressed data alike.
 */
#include "platform/scene/bundle/gltf/Accessor.h"

#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/BundleLimits.h"

#include <QHash>
#include <QtEndian>

#include <cmath>
#include <limits>

namespace orbicard::gltf {
namespace {

/// Where elements lie and how they are stored.
struct Layout {
    /// Has "bufferView" and "byteOffset".
    QJsonObject place;
    /// Has "componentType" and "normalized".
    QJsonObject format;
    // At least 1, as `countOf` ensures; `decodeAs` subtracts 1 from it without a check of its own.
    std::size_t count;
    std::size_t width;
    /// Packed elements that stand in for `place`.
    std::optional<QByteArrayView> elements;
};

template <class Stored>
std::vector<float> decodeAs(const File& file, const Layout& layout)
{
    const QByteArrayView bytes =
        layout.elements ? *layout.elements : file.view(layout.place["bufferView"]);
    const std::size_t elementSize = layout.width * sizeof(Stored);
    const std::size_t offset = layout.elements ? 0 : wholeNumber(layout.place["byteOffset"], 0);
    const std::size_t givenStride =
        layout.elements
            ? 0
            : wholeNumber(file.entry("bufferViews", layout.place["bufferView"]).value("byteStride"),
                          0);
    // No stride, or 0, means that the elements are tightly packed.
    const std::size_t stride = givenStride > 0 ? givenStride : elementSize;
    // The last element needs only its own size, not a full stride: three elements of 12 bytes with
    // stride 16 at offset 4 need 4 + 2 * 16 + 12 = 48 bytes. The check must stay ahead of the
    // loop, which reads through raw pointers.
    require(stride >= elementSize &&
                offset + (layout.count - 1) * stride + elementSize <= std::size_t(bytes.size()),
            "an accessor reaches past its buffer view");

    // Normalised integers are divided by their type's largest value: an unsigned byte 255 becomes
    // 1. A signed byte -128 would give about -1.008, hence the lower limit of -1 below. Stored
    // floats ignore the flag.
    const bool isNormalised = std::is_integral_v<Stored> && layout.format["normalized"].toBool();
    const auto largest = static_cast<float>(std::numeric_limits<Stored>::max());
    std::vector<float> values(layout.count * layout.width);
    float* out = values.data();
    for (std::size_t element = 0; element < layout.count; ++element) {
        const char* in = bytes.data() + offset + element * stride;
        for (std::size_t i = 0; i < layout.width; ++i, in += sizeof(Stored)) {
            const auto value = static_cast<float>(qFromLittleEndian<Stored>(in));
            require(std::isfinite(value), "an accessor holds something that is not a number");
            *out++ = isNormalised ? std::max(value / largest, -1.0F) : value;
        }
    }
    return values;
}

std::vector<float> decode(const File& file, const Layout& layout)
{
    // The argument's value is unused; only its type matters, to choose the `decodeAs` to call.
    return withStoredType(layout.format["componentType"],
                          [&]<class Stored>(Stored) { return decodeAs<Stored>(file, layout); });
}

std::size_t countOf(const QJsonObject& json)
{
    const int count = wholeNumber(json["count"]);
    require(count > 0 && count <= BundleLimits::shownVertices, "an accessor is empty or too long");
    return count;
}

} // namespace

Accessor::Accessor(File& file, const QJsonValue& reference, int narrowest, int widest,
                   std::optional<QByteArrayView> elements)
    : m_held(file)
{
    static const QHash<QString, int> widths{
        {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};

    const QJsonObject accessor = file.entry("accessors", reference);
    // A type that is not in the table gives 0, which fails the check as long as `narrowest` is at
    // least 1.
    const int width = widths.value(accessor["type"].toString());
    require(width >= narrowest && width <= widest, "an accessor has the wrong type");
    m_width = width;
    const std::size_t count = countOf(accessor);
    // Charged before the array is allocated, and by decoded size: 1000 elements of "VEC3" cost
    // 12000 bytes, even if stored as bytes.
    m_held.add(qint64(count) * width * qint64(sizeof(float)));

    // The accessor serves as both place and format here. With neither data nor a buffer view, all
    // values are zero until the sparse ones are applied.
    if (elements || accessor.contains("bufferView"))
        m_values = decode(file, {accessor, accessor, count, m_width, elements});
    else
        m_values.resize(count * m_width);
    if (accessor.contains("sparse"))
        applySparse(file, record(accessor["sparse"]), accessor);
}

void Accessor::applySparse(File& file, const QJsonObject& sparse, const QJsonObject& accessor)
{
    const std::size_t count = countOf(sparse);
    require(count <= size(), "a sparse accessor has too many values");
    const QJsonObject indices = record(sparse["indices"]);
    // Covers the two temporary arrays until this function ends: ten "VEC3" replacements take 10 *
    // (1 + 3) * 4 = 160 bytes.
    File::Hold decoding(file);
    decoding.add(qint64(count) * qint64(1 + m_width) * qint64(sizeof(float)));
    const std::vector<float> places = decode(file, {indices, indices, count, 1, {}});
    // The replacements have a buffer view of their own, but their number type and normalisation
    // are the accessor's.
    const std::vector<float> values =
        decode(file, {record(sparse["values"]), accessor, count, m_width, {}});
    // Indices count elements, not floats: index 5 of a "VEC3" accessor overwrites floats 15 to 17.
    // If an index is repeated, the last one wins.
    for (std::size_t i = 0; i < count; ++i)
        std::copy_n(&values[i * m_width], m_width, &m_values[asIndex(places[i], size()) * m_width]);
}

QVector4D Accessor::vector(std::size_t element) const
{
    const float* in = &m_values[element * m_width];
    return {in[0], m_width > 1 ? in[1] : 0, m_width > 2 ? in[2] : 0, m_width > 3 ? in[3] : 1};
}

QMatrix4x4 Accessor::matrix(std::size_t element) const
{
    // glTF stores matrices by column, while this `QMatrix4x4` constructor reads by row, hence the
    // transposition. The accessor must have been made with a width of 16.
    return QMatrix4x4(&m_values[element * m_width]).transposed();
}

std::uint32_t asIndex(float value, std::size_t count)
{
    // Comes before the cast, which is undefined for a negative value. NaN fails the comparison
    // too.
    require(value >= 0 && value < static_cast<float>(count), "an index is out of range");
    return static_cast<std::uint32_t>(value);
}

} // namespace orbicard::gltf
