#include "platform/scene/bundle/gltf/DracoDecoding.h"

#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/BundleLimits.h"
#include "platform/scene/bundle/gltf/DracoMetadata.h"

#include <draco/compression/mesh/mesh_edgebreaker_decoder.h>
#include <draco/compression/mesh/mesh_sequential_decoder.h>
#include <draco/core/varint_decoding.h>

#include <algorithm>
#include <optional>
#include <type_traits>

namespace orbicard::gltf {
namespace {

/// What the start of a stream's links says they hold.
struct Links {
    std::int64_t faces = 0;
    std::int64_t vertices = 0;
    /// Links of their own, for attributes whose values part along seams.
    std::int64_t seamTables = 0;
};

/// Adds a count to `count`, read as four bytes where `isFixed`, as older streams write it, or else
/// as a varint.
bool readCount(draco::DecoderBuffer& buffer, bool isFixed, std::int64_t& count)
{
    std::uint32_t read = 0;
    const bool isRead = isFixed ? buffer.Decode(&read) : draco::DecodeVarint(&read, &buffer);
    count += read;
    return isRead;
}

/// The counts at the start of the links, read from a copy of `buffer` so that it is left for
/// libdraco to read again.
std::optional<Links> readLinks(draco::DecoderBuffer buffer, std::uint16_t version,
                               bool isEdgebreaker)
{
    Links links;
    const bool isLatest = version >= DRACO_BITSTREAM_VERSION(2, 2);
    if (!isEdgebreaker) {
        if (!readCount(buffer, !isLatest, links.faces) ||
            !readCount(buffer, !isLatest, links.vertices))
            return std::nullopt;
        return links;
    }
    const bool isFixed = version < DRACO_BITSTREAM_VERSION(2, 0);
    // Older streams count the vertices that part along seams before the others.
    if (!isLatest && !readCount(buffer, isFixed, links.vertices))
        return std::nullopt;
    std::uint8_t seamTables = 0;
    if (!readCount(buffer, isFixed, links.vertices) || !readCount(buffer, isFixed, links.faces) ||
        !buffer.Decode(&seamTables))
        return std::nullopt;
    links.seamTables = seamTables;
    // A vertex is added where the links split, at most once for each triangle; older streams are
    // taken to split at every one.
    std::int64_t symbols = 0;
    std::int64_t splits = isLatest ? 0 : links.faces;
    if (isLatest && (!readCount(buffer, isFixed, symbols) || !readCount(buffer, isFixed, splits)))
        return std::nullopt;
    links.vertices += splits;
    return links;
}

/// The fewest bytes that describe an attribute: its kind, type, width, whether it is normalized and
/// its identity.
constexpr std::int64_t leastDescriptionBytes = 5;

/// How many attributes the stream describes, read from a copy of `buffer` where libdraco begins to
/// read them: the count of attribute decoders, each one's own header in an edgebreaker stream, and
/// then for each decoder its count, its attributes' descriptions and the kind of each one's
/// decoder.
std::optional<std::int64_t> readDescribed(draco::DecoderBuffer buffer, std::uint16_t version,
                                          bool isEdgebreaker)
{
    std::uint8_t decoders = 0;
    if (!buffer.Decode(&decoders))
        return std::nullopt;
    const std::int64_t headerBytes = version >= DRACO_BITSTREAM_VERSION(1, 2) ? 3 : 2;
    if (isEdgebreaker) {
        if (buffer.remaining_size() < decoders * headerBytes)
            return std::nullopt;
        buffer.Advance(decoders * headerBytes);
    }
    const bool isCountFixed = version < DRACO_BITSTREAM_VERSION(2, 0);
    const bool isIdentityVarint = version >= DRACO_BITSTREAM_VERSION(1, 3);
    std::int64_t described = 0;
    for (int decoder = 0; decoder < decoders; ++decoder) {
        std::int64_t count = 0;
        if (!readCount(buffer, isCountFixed, count) ||
            buffer.remaining_size() < count * leastDescriptionBytes)
            return std::nullopt;
        described += count;
        for (std::int64_t attribute = 0; attribute < count; ++attribute) {
            buffer.Advance(4);
            std::int64_t identity = 0;
            std::uint16_t shortIdentity = 0;
            if (!(isIdentityVarint ? readCount(buffer, false, identity)
                                   : buffer.Decode(&shortIdentity)))
                return std::nullopt;
        }
        // The kind of each attribute's decoder.
        if (buffer.remaining_size() < count)
            return std::nullopt;
        buffer.Advance(count);
    }
    return described;
}

/// One of libdraco's mesh decoders, which spends what each step of decoding takes before it
/// takes it.
template <class Decoder>
class SpendingDecoder : public Decoder {
public:
    explicit SpendingDecoder(DracoCharges& charges) : m_charges(charges) {}

    /// The triangles that the stream said it holds, once it has.
    [[nodiscard]] std::int64_t faces() const { return m_faces; }

protected:
    bool DecodeConnectivity() override
    {
        // libdraco has read the metadata by now, and keeps only the parts and entries.
        m_charges.metadataIsRead();
        const std::optional<Links> links =
            readLinks(*this->buffer(), this->bitstream_version(), isEdgebreaker);
        if (!links)
            return false;
        m_faces = links->faces;
        const std::int64_t hasSeams = links->seamTables > 0 ? 1 : 0;
        return spend(links->faces * (cost.bytesPerFace + hasSeams * cost.bytesPerFaceWithSeams +
                                     links->seamTables * cost.bytesPerFaceAndSeamTable)) &&
               spend(links->vertices *
                     (cost.bytesPerVertex + hasSeams * cost.bytesPerVertexWithSeams +
                      links->seamTables * cost.bytesPerVertexAndSeamTable)) &&
               Decoder::DecodeConnectivity();
    }

    bool DecodePointAttributes() override
    {
        // Every attribute that the stream describes is made before any of their values is read.
        // Where the descriptions cannot be followed, the stream may describe as many as it has
        // room for.
        const draco::DecoderBuffer& buffer = *this->buffer();
        const std::int64_t described =
            readDescribed(buffer, this->bitstream_version(), isEdgebreaker)
                .value_or(buffer.remaining_size() / leastDescriptionBytes);
        return spend(described * BundleLimits::dracoBytesPerAttributeDescription) &&
               Decoder::DecodePointAttributes();
    }

    bool DecodeAllAttributes() override
    {
        // The attributes are known by now, and how many points they are on, but not their values.
        const draco::PointCloud& cloud = *this->point_cloud();
        const std::int64_t points = cloud.num_points();
        if (!spend(points * cost.bytesPerPoint))
            return false;
        for (int index = 0; index < cloud.num_attributes(); ++index) {
            const draco::PointAttribute& attribute = *cloud.attribute(index);
            const std::int64_t valueBytes =
                std::int64_t(attribute.num_components()) *
                std::max<std::int64_t>(draco::DataTypeLength(attribute.data_type()), 4);
            if (!spend(points *
                       (cost.bytesPerPointAndAttribute + valueBytes * cost.bytesPerValueByte)))
                return false;
        }
        return Decoder::DecodeAllAttributes();
    }

private:
    static constexpr bool isEdgebreaker = std::is_same_v<Decoder, draco::MeshEdgebreakerDecoder>;
    static constexpr BundleLimits::DracoCost cost =
        isEdgebreaker ? BundleLimits::dracoEdgebreakerCost : BundleLimits::dracoSequentialCost;

    /// False when `bytes` are more than is left. That is not thrown through libdraco, which then
    /// ends decoding as it ends it for a damaged stream.
    bool spend(std::int64_t bytes) { return m_charges.hold(bytes); }

    DracoCharges& m_charges;
    std::int64_t m_faces = -1;
};

template <class Decoder>
std::unique_ptr<draco::Mesh> decodeWith(DracoCharges& charges, draco::DecoderBuffer& buffer)
{
    SpendingDecoder<Decoder> decoder(charges);
    auto mesh = std::make_unique<draco::Mesh>();
    const draco::Status status = decoder.Decode(draco::DecoderOptions(), &buffer, mesh.get());
    charges.refuseIfShort();
    // The counts that were spent for are those that were decoded.
    require(status.ok() && decoder.faces() == std::int64_t(mesh->num_faces()),
            "a compressed mesh is damaged");
    return mesh;
}

} // namespace

std::unique_ptr<draco::Mesh> decodeDracoMesh(File& file, File::Hold& hold, QByteArrayView stream)
{
    draco::DecoderBuffer buffer;
    buffer.Init(stream.data(), std::size_t(stream.size()));
    draco::DecoderBuffer headerBuffer = buffer;
    draco::DracoHeader header{};
    require(draco::PointCloudDecoder::DecodeHeader(&headerBuffer, &header).ok() &&
                header.encoder_type == draco::TRIANGULAR_MESH,
            "a compressed mesh is damaged");
    DracoCharges charges(file, hold);
    if (!charges.hold(BundleLimits::dracoBytesPerDecode))
        charges.refuseIfShort();
    // libdraco reads a stream's metadata, which follows the header, before anything else; a stream
    // older than version 1.3 has none, whatever its flags say. Metadata that the walk finds damaged
    // is refused before libdraco reads it, which it would do beyond what the walk charged.
    const bool hasMetadata = (header.flags & METADATA_FLAG_MASK) &&
                             DRACO_BITSTREAM_VERSION(header.version_major, header.version_minor) >=
                                 DRACO_BITSTREAM_VERSION(1, 3);
    if (hasMetadata) {
        const DracoMetadataOutcome metadata = walkDracoMetadata(charges, headerBuffer);
        if (metadata == DracoMetadataOutcome::TooCostly)
            charges.refuseIfShort();
        require(metadata == DracoMetadataOutcome::Read, "a compressed mesh is damaged");
    }
    try {
        switch (header.encoder_method) {
        case draco::MESH_SEQUENTIAL_ENCODING:
            return decodeWith<draco::MeshSequentialDecoder>(charges, buffer);
        case draco::MESH_EDGEBREAKER_ENCODING:
            return decodeWith<draco::MeshEdgebreakerDecoder>(charges, buffer);
        default:
            throw BundleError("a compressed mesh is damaged");
        }
    } catch (const std::bad_alloc&) {
        // What a damaged stream says beyond its counts is only checked as it is decoded.
        throw BundleError("a compressed mesh is damaged");
    }
}

} // namespace orbicard::gltf
