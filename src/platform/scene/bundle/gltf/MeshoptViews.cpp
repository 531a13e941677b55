/*
 * Unpacks one meshopt-compressed buffer view into plain bytes. The mode, stride, count and filter
 * are checked first, the size of the result is added to the caller's hold, and only then does the
 * decoder for that mode run. A filter, which only vertex data may have, is undone last and in
 * place.
 */
#include "platform/scene/bundle/gltf/MeshoptViews.h"

#include "platform/scene/bundle/BundleError.h"

#include <meshoptimizer.h>

namespace orbicard::gltf {
namespace {

/// The decoder's own limit on the size of a vertex.
constexpr int largestVertex = 256;

/// Undoes an encoding that was applied to each element before compression.
void unfilter(const QJsonValue& filter, QByteArray& elements, std::size_t count, int stride)
{
    if (filter.isUndefined() || filter == "NONE")
        return;
    // The filter packs a vector into four components of 8 or 16 bits each, hence 4 or 8 bytes.
    if (filter == "OCTAHEDRAL") {
        require(stride == 4 || stride == 8, "a compressed buffer view has the wrong stride");
        meshopt_decodeFilterOct(elements.data(), count, stride);
    } else if (filter == "QUATERNION") {
        require(stride == 8, "a compressed buffer view has the wrong stride");
        meshopt_decodeFilterQuat(elements.data(), count, stride);
    } else if (filter == "EXPONENTIAL") {
        // This works on 32-bit values. The stride needs no check here, as the caller accepts only
        // multiples of 4 for vertices.
        meshopt_decodeFilterExp(elements.data(), count, stride);
    } else {
        throw BundleError("a compressed buffer view has an unknown filter");
    }
}

} // namespace

QByteArray decodeMeshoptView(const File& file, File::Hold& hold, const QJsonObject& compression)
{
    const QByteArrayView stream = file.bytes(compression);
    const auto source = reinterpret_cast<const unsigned char*>(stream.data());
    const int stride = wholeNumber(compression["byteStride"]);
    const std::size_t count = wholeNumber(compression["count"]);
    const QJsonValue mode = compression["mode"];

    // The decoder asserts what it is given, so each is checked here first.
    const bool isVertices = mode == "ATTRIBUTES";
    require(isVertices || mode == "TRIANGLES" || mode == "INDICES",
            "a compressed buffer view has an unknown mode");
    // Vertices need a multiple of 4 up to the limit, so 12 passes and 10 does not. Indices are
    // either 16 or 32 bits wide.
    require(isVertices ? stride > 0 && stride <= largestVertex && stride % 4 == 0
                       : stride == 2 || stride == 4,
            "a compressed buffer view has the wrong stride");
    // The count is of indices, not triangles: 12 make four triangles, and 10 are refused.
    require(mode != "TRIANGLES" || count % 3 == 0, "a compressed buffer view has the wrong count");
    require(isVertices || compression["filter"].isUndefined() || compression["filter"] == "NONE",
            "a compressed buffer view has the wrong filter");

    // The product is taken in 64 bits, as two ints such as 200,000,000 and 16 would overflow 32.
    hold.add(qint64(count) * stride);
    // The bytes can start out unset because a decoder that fails ends in the exception below,
    // before anything reads them.
    QByteArray elements(qsizetype(count) * stride, Qt::Uninitialized);
    const int failure =
        isVertices
            ? meshopt_decodeVertexBuffer(elements.data(), count, stride, source, stream.size())
        : mode == "INDICES"
            ? meshopt_decodeIndexSequence(elements.data(), count, stride, source, stream.size())
            : meshopt_decodeIndexBuffer(elements.data(), count, stride, source, stream.size());
    require(failure == 0, "a compressed buffer view is damaged");
    unfilter(compression["filter"], elements, count, stride);
    return elements;
}

} // namespace orbicard::gltf
