#include "platform/scene/bundle/gltf/DracoMetadata.h"

#include "platform/scene/bundle/BundleLimits.h"

#include <draco/core/varint_decoding.h>

#include <algorithm>
#include <bit>
#include <set>
#include <string_view>
#include <vector>

namespace orbicard::gltf {
namespace {

/// What the allocator takes for `bytes` of their own: 8 more, in steps of 16, at least 32; and a
/// thirty-second more, for large blocks that it takes in whole pages.
constexpr std::int64_t heapBytes(std::int64_t bytes)
{
    return std::max<std::int64_t>(32, (bytes + 8 + 15) / 16 * 16) + bytes / 32;
}

/// libdraco puts each part that a part announces on a stack before it reads any of them, so that a
/// few bytes can keep a great many waiting. The walk keeps a count of waiting parts for each part
/// that announced some, and so takes memory and time only for the parts that are really read, far
/// less than what it charges for them: the names of the parts read under each part whose parts
/// are still being read.
class MetadataWalk {
public:
    using Outcome = DracoMetadataOutcome;

    MetadataWalk(DracoCharges& charges, draco::DecoderBuffer buffer)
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

    DracoCharges& m_charges;
    draco::DecoderBuffer m_buffer;
    Outcome m_outcome = Outcome::Read;
    std::int64_t m_mostStack = 0;
    std::int64_t m_mostCopies = 0;
    std::int64_t m_held = 0;
};

} // namespace

DracoMetadataOutcome walkDracoMetadata(DracoCharges& charges, draco::DecoderBuffer buffer)
{
    return MetadataWalk(charges, buffer).walk();
}

} // namespace orbicard::gltf
