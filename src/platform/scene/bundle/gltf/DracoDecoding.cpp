#include "platform/scene/bundle/gltf/DracoDecoding.h"

#include "platform/scene/bundle/BundleError.h"
#include "platform/scene/bundle/BundleLimits.h"

#include <draco/compression/mesh/mesh_edgebreaker_decoder.h>
#include <draco/compression/mesh/mesh_sequential_decoder.h>
#include <draco/core/varint_decoding.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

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

/// What one decode is charged, step by step, and what stopped the first step that did not fit.
class Charges {
public:
    Charges(File& file, File::Hold& hold) : m_file(file), m_hold(hold), m_metadataWork(file) {}

    /// Holds `bytes` until the decode's mesh is dropped; false, holding nothing more, where they
    /// do not fit.
    [[nodiscard]] bool hold(std::int64_t bytes) { return add(m_hold, bytes); }
    /// Holds `bytes` until the metadata has been read.
    [[nodiscard]] bool holdWhileMetadataIsRead(std::int64_t bytes)
    {
        return add(m_metadataWork, bytes);
    }
    void metadataIsRead() { m_metadataWork.release(); }

    /// Throws the `BundleError` of what stopped a step, if one was stopped.
    void refuseIfShort() const
    {
        require(m_shortfall != File::Shortfall::Work, "it takes too long to read");
        require(m_shortfall != File::Shortfall::Memory,
                "a compressed mesh needs too much memory to decode");
    }

private:
    bool add(File::Hold& hold, std::int64_t bytes)
    {
        m_shortfall = m_file.shortfallFor(bytes);
        if (m_shortfall != File::Shortfall::None)
            return false;
        hold.add(bytes);
        return true;
    }

    File& m_file;
    File::Hold& m_hold;
    File::Hold m_metadataWork;
    File::Shortfall m_shortfall = File::Shortfall::None;
};

/// What the allocator takes for `bytes` of their own: 8 more, in steps of 16, at least 32; and a
/// thirty-second more, for large blocks that it takes in whole pages.
constexpr std::int64_t heapBytes(std::int64_t bytes)
{
    return std::max<std::int64_t>(32, (bytes + 8 + 15) / 16 * 16) + bytes / 32;
}

/// What libdraco makes of a stream's metadata, walked from a copy of the buffer where libdraco
/// begins to read it, in libdraco's own order, and charged as it grows: what the parts and entries
/// keep is held with the mesh, and the most that is held while they are read, until then. A
/// charge that does not fit stops the walk. Where libdraco would find the metadata damaged the
/// walk stops too, having charged what libdraco makes until it finds that, and leaves the stream to
/// libdraco to refuse.
///
/// libdraco puts each part that a part announces on a stack before it reads any of them, so that a
/// few bytes can keep a great many waiting. The walk keeps a count of waiting parts for each part
/// that announced some, and so takes memory and time only for the parts that are really read, far
/// less than what it charges for them: the names of the parts read under each part whose parts
/// are still being read.
class MetadataWalk {
public:
    enum class Outcome { Read, Damaged, TooCostly };

    MetadataWalk(Charges& charges, draco::DecoderBuffer buffer)
        : m_charges(charges), m_buffer(buffer)
    {
    }

    /// The geometry's metadata: that of each attribute, under its unique identity, and then the
    /// geometry's own.
    Outcome walk()
    {
        std::uint32_t attributes = 0;
        if (!draco::DecodeVarint(&attributes, &m_buffer))
            return Outcome::Damaged;
        for (std::uint32_t attribute = 0; attribute < attributes; ++attribute) {
            std::uint32_t identity = 0;
            if (!draco::DecodeVarint(&identity, &m_buffer)) {
                damaged();
                return m_outcome;
            }
            if (!keep(cost.bytesPerAttribute) || !readMetadata())
                return m_outcome;
        }
        if (keep(cost.bytesPerPart))
            readMetadata();
        return m_outcome;
    }

private:
    static constexpr BundleLimits::DracoMetadataCost cost = BundleLimits::dracoMetadataCost;

    /// The parts that a part announced and that are still to be read, and the names of those of
    /// them that have been.
    struct Waiting {
        int depth = 0;
        std::uint32_t count = 0;
        std::set<std::string_view> names;
    };

    /// One metadata and all its parts. libdraco reads the last part announced first, under the
    /// part that announced it, its name first.
    bool readMetadata()
    {
        std::vector<Waiting> waiting;
        // The metadata itself waits first.
        std::int64_t waitingParts = 1;
        std::int64_t mostWaiting = 1;
        if (!holdStack(mostWaiting))
            return false;
        int depth = 0;
        for (;;) {
            --waitingParts;
            if (!readEntries())
                return false;
            std::uint32_t announced = 0;
            if (!draco::DecodeVarint(&announced, &m_buffer) ||
                announced > m_buffer.remaining_size())
                return damaged();
            if (announced > 0) {
                waiting.push_back({depth + 1, announced, {}});
                waitingParts += announced;
                if (waitingParts > mostWaiting && !holdStack(mostWaiting = waitingParts))
                    return false;
            }
            if (waiting.empty())
                return true;
            Waiting& siblings = waiting.back();
            depth = siblings.depth;
            std::string_view name;
            if (depth > BundleLimits::dracoMetadataDepth || !readName(name))
                return damaged();
            m_mostCopies = std::max(m_mostCopies, nameAsRead(name));
            if (!keep(cost.bytesPerPart + keptName(name)) || !holdMostHeld())
                return false;
            // libdraco refuses a part whose name another part of its parent has. The names are
            // needed only until the last of the parent's parts is read, before its own parts.
            if (!siblings.names.insert(name).second)
                return damaged();
            if (--siblings.count == 0)
                waiting.pop_back();
        }
    }

    /// Each entry is a name and a value of at least one byte.
    bool readEntries()
    {
        std::uint32_t entries = 0;
        if (!draco::DecodeVarint(&entries, &m_buffer))
            return damaged();
        for (std::uint32_t entry = 0; entry < entries; ++entry) {
            std::string_view name;
            std::uint32_t size = 0;
            if (!readName(name) || !draco::DecodeVarint(&size, &m_buffer) || size == 0 ||
                size > m_buffer.remaining_size())
                return damaged();
            // The value as read and its copies are held at once while the entry is added.
            const std::int64_t value = heapBytes(size);
            m_mostCopies =
                std::max(m_mostCopies, nameAsRead(name) + (cost.copiesOfEntryValue - 1) * value);
            if (!keep(cost.bytesPerEntry + keptName(name) + value) || !holdMostHeld())
                return false;
            m_buffer.Advance(size);
        }
        return true;
    }

    /// A byte of length and as many of text.
    bool readName(std::string_view& name)
    {
        std::uint8_t length = 0;
        if (!m_buffer.Decode(&length) || m_buffer.remaining_size() < length)
            return false;
        name = std::string_view(m_buffer.data_head(), length);
        m_buffer.Advance(length);
        return true;
    }

    /// A name of more than 15 bytes is kept apart from its holder, and is read into room for at
    /// least 30.
    static std::int64_t keptName(std::string_view name)
    {
        return name.size() > 15 ? heapBytes(std::int64_t(name.size()) + 1) : 0;
    }
    static std::int64_t nameAsRead(std::string_view name)
    {
        return name.size() > 15 ? heapBytes(std::max<std::int64_t>(name.size(), 30) + 1) : 0;
    }

    bool keep(std::int64_t bytes)
    {
        if (m_charges.hold(bytes))
            return true;
        m_outcome = Outcome::TooCostly;
        return false;
    }

    /// The room of a stack that has held `parts` at once: the least power of two, held together
    /// with the half before it while it doubled.
    bool holdStack(std::int64_t parts)
    {
        const auto room = std::int64_t(std::bit_ceil(std::uint64_t(parts)));
        const std::int64_t bytes = heapBytes(room * cost.bytesPerWaitingPart) +
                                   (room > 1 ? heapBytes(room / 2 * cost.bytesPerWaitingPart) : 0);
        m_mostStack = std::max(m_mostStack, bytes);
        return holdMostHeld();
    }

    /// Tops up what is held while the metadata is read to the most that the stack and an entry's
    /// copies have taken.
    bool holdMostHeld()
    {
        const std::int64_t most = m_mostStack + m_mostCopies;
        if (most <= m_held)
            return true;
        if (!m_charges.holdWhileMetadataIsRead(most - m_held)) {
            m_outcome = Outcome::TooCostly;
            return false;
        }
        m_held = most;
        return true;
    }

    bool damaged()
    {
        m_outcome = Outcome::Damaged;
        return false;
    }

    Charges& m_charges;
    draco::DecoderBuffer m_buffer;
    Outcome m_outcome = Outcome::Read;
    std::int64_t m_mostStack = 0;
    std::int64_t m_mostCopies = 0;
    std::int64_t m_held = 0;
};

/// One of libdraco's mesh decoders, which spends what each step of decoding takes before it
/// takes it.
template <class Decoder>
class SpendingDecoder : public Decoder {
public:
    explicit SpendingDecoder(Charges& charges) : m_charges(charges) {}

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

    Charges& m_charges;
    std::int64_t m_faces = -1;
};

template <class Decoder>
std::unique_ptr<draco::Mesh> decodeWith(Charges& charges, draco::DecoderBuffer& buffer)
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
    Charges charges(file, hold);
    if (!charges.hold(BundleLimits::dracoBytesPerDecode))
        charges.refuseIfShort();
    // libdraco reads a stream's metadata, which follows the header, before anything else.
    if ((header.flags & METADATA_FLAG_MASK) &&
        MetadataWalk(charges, headerBuffer).walk() == MetadataWalk::Outcome::TooCostly)
        charges.refuseIfShort();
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
